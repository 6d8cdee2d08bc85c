// The report in a real browser: headless Chromium loads the page (a probe in a copy of it notes
// every failed load and every resource fetched) and renders it to a PNG, once as it is and once
// with everything but the charts' boxes hidden and those boxes painted in one colour, so that
// the test knows where each chart lies and checks that it is drawn there. HTML Tidy checks the
// markup. Where the browser or the checker is not installed the test is skipped, unless
// NUTRALOG_REQUIRE_BROWSER is set (as .ci/run sets it), which makes that a failure.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/child_process.h"
#include "tests/suite/report_fixture.h"
#include "tests/support/headless.h"

namespace nutra {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// The program on PATH (or the one the variable names), "" when there is none.
std::string Program(const char* variable, std::initializer_list<const char*> names) {
  if (const char* set = std::getenv(variable); set && *set) return set;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t at = 0; at <= dirs.size();) {
    const size_t end = std::min(dirs.find(':', at), dirs.size());
    for (const char* name : names) {
      const std::string candidate = dirs.substr(at, end - at) + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    at = end + 1;
  }
  return "";
}

#define REQUIRE_PROGRAM(path, what)                                \
  if ((path).empty()) {                                            \
    if (std::getenv("NUTRALOG_REQUIRE_BROWSER"))                   \
      FAIL() << what << " is not installed (.ci/run installs it)"; \
    GTEST_SKIP() << what << " is not installed";                   \
  }

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const {
    return &rgb[(static_cast<size_t>(y) * width + x) * 3];
  }
};

bool ReadPng(const std::string& path, Image& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
}

constexpr int kWidth = 1200, kHeight = 3600;

// Renders the page; the browser's own words when it fails.
// mode: "--screenshot=<png>" or "--dump-dom" (the document after its load, on standard output).
ChildRun Render(const std::string& chromium, const std::string& page, const std::string& mode,
                const std::string& profile) {
  std::vector<std::string> args = {
      chromium,
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--user-data-dir=" + profile,
      "--hide-scrollbars",
      "--window-size=" + std::to_string(kWidth) + "," + std::to_string(kHeight),
      mode,
      "file://" + page};
  if (geteuid() == 0) args.insert(args.begin() + 1, "--no-sandbox");  // root has no sandbox
  ChildLimits limits;
  limits.timeoutSeconds = 120;  // a browser that hangs is stopped: the test fails, not waits
  return RunChild(args, "", "", limits);
}

struct Box {
  int left, top, right, bottom;  // inclusive
};

bool IsMarker(const unsigned char* p) {
  return p[0] > 240 && p[1] < 16 && p[2] > 240;
}

// The boxes of marker-coloured pixels, each one connected run of them.
std::vector<Box> MarkedBoxes(const Image& img) {
  std::vector<char> seen(static_cast<size_t>(img.width) * img.height, 0);
  std::vector<Box> boxes;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      if (seen[static_cast<size_t>(y) * img.width + x] || !IsMarker(img.At(x, y))) continue;
      Box b{x, y, x, y};
      std::vector<std::pair<int, int>> todo = {{x, y}};
      seen[static_cast<size_t>(y) * img.width + x] = 1;
      while (!todo.empty()) {
        auto [cx, cy] = todo.back();
        todo.pop_back();
        b = {std::min(b.left, cx), std::min(b.top, cy), std::max(b.right, cx),
             std::max(b.bottom, cy)};
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = cx + dx, ny = cy + dy;
          if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height) continue;
          char& s = seen[static_cast<size_t>(ny) * img.width + nx];
          if (s || !IsMarker(img.At(nx, ny))) continue;
          s = 1;
          todo.push_back({nx, ny});
        }
      }
      boxes.push_back(b);
    }
  return boxes;
}

// The share of the box's pixels that are not the page's white, and of those in colour (the
// bars, lines and dots of the figures; the axes, grid and labels are grey).
struct Ink {
  double any = 0, coloured = 0;
};
Ink InkIn(const Image& img, const Box& b) {
  long inked = 0, coloured = 0, all = 0;
  for (int y = b.top; y <= b.bottom; ++y)
    for (int x = b.left; x <= b.right; ++x, ++all) {
      const unsigned char* p = img.At(x, y);
      if (p[0] < 235 || p[1] < 235 || p[2] < 235) ++inked;
      const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
      if (spread > 60) ++coloured;
    }
  return all ? Ink{double(inked) / all, double(coloured) / all} : Ink{};
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class ReportPage : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteReportFixture(dir.path());
    ChildRun r = RunChild({NUTRALOG_TOOL, "report", "--from", "2026-11-29", "--to", "2026-12-05",
                           "-n", "sodium", "-n", "calories", "-o", dir / "report.html", dir.path()},
                          "", "");
    ASSERT_EQ(r.status, 0) << r.err;
    html = ReadFile(dir / "report.html");
  }
  TempDir dir;
  std::string html;
};

TEST_F(ReportPage, ChromiumDrawsEveryChartWhereThePagePlacesIt) {
  const std::string chromium = Program("NUTRALOG_CHROMIUM", {"chromium", "chromium-browser"});
  REQUIRE_PROGRAM(chromium, "chromium");
  // The charts' boxes alone, in magenta; everything else keeps its place but is not drawn.
  std::string marked = html;
  marked.insert(marked.find("</head>"),
                "<style>*{visibility:hidden!important}svg{visibility:visible!important;"
                "background:#ff00ff!important}svg *{visibility:hidden!important}</style>");
  WriteFile(dir / "marked.html", marked);
  const ChildRun plain =
      Render(chromium, dir / "report.html", "--screenshot=" + dir / "plain.png", dir / "p1");
  ASSERT_EQ(plain.status, 0) << plain.err << plain.out;
  const ChildRun boxes =
      Render(chromium, dir / "marked.html", "--screenshot=" + dir / "marked.png", dir / "p2");
  ASSERT_EQ(boxes.status, 0) << boxes.err;
  Image page, marks;
  ASSERT_TRUE(ReadPng(dir / "plain.png", page));
  ASSERT_TRUE(ReadPng(dir / "marked.png", marks));
  ASSERT_EQ(page.width, kWidth);
  ASSERT_EQ(page.height, kHeight);
  const std::vector<Box> charts = MarkedBoxes(marks);
  // Two nutrients, each with a week chart and the charts of November and December, and the
  // weight: every one on the page and of the size the page gives it.
  ASSERT_EQ(charts.size(), Count(html, "<svg")) << "charts found in the render";
  ASSERT_EQ(charts.size(), 7u);
  for (const Box& b : charts) {
    EXPECT_NEAR(b.right - b.left + 1, 520, 2);
    EXPECT_NEAR(b.bottom - b.top + 1, 190, 2);
    // Axes, bars, lines and labels: far more than a blank box, far less than a filled one,
    // and the figures themselves in colour (the weight chart's two dots and line the least).
    const Ink ink = InkIn(page, b);
    EXPECT_GT(ink.any, 0.01) << "chart at " << b.left << "," << b.top;
    EXPECT_LT(ink.any, 0.9) << "chart at " << b.left << "," << b.top;
    EXPECT_GT(ink.coloured, 0.002) << "chart at " << b.left << "," << b.top;
  }
  // The text around them is drawn too: the heading's line at the top.
  EXPECT_GT(InkIn(page, Box{0, 0, kWidth - 1, 60}).any, 0.005);
  std::filesystem::copy_file(dir / "plain.png", std::string(NUTRALOG_TEST_OUTPUT) + "/report.png",
                             std::filesystem::copy_options::overwrite_existing);
}

// What the browser met while it loaded the page: a copy of it with a probe of the test's own
// (the page has no script) that notes every failed load, every resource fetched and the
// charts, and writes them into the document that --dump-dom gives back.
nlohmann::json Probe(const std::string& chromium, const TempDir& dir, std::string page,
                     const std::string& name) {
  page.insert(page.find("<head>") + 6,
              "<script>window.probeErrors=[];addEventListener('error',function(e){probeErrors."
              "push(String(e.message||(e.target&&(e.target.src||e.target.href))))},true);"
              "</script>");
  page.insert(page.rfind("</body>"),
              "<script>addEventListener('load',function(){var p=document.createElement('pre');"
              "p.id='probe';p.textContent=JSON.stringify({errors:probeErrors,resources:"
              "performance.getEntriesByType('resource').map(function(e){return e.name}),"
              "charts:document.querySelectorAll('svg').length,state:document.readyState});"
              "document.body.appendChild(p)});</script>");
  WriteFile(dir / name, page);
  const ChildRun r = Render(chromium, dir / name, "--dump-dom", dir / (name + ".profile"));
  EXPECT_EQ(r.status, 0) << r.err;
  const size_t at = r.out.find("<pre id=\"probe\">");
  if (at == std::string::npos) return nlohmann::json{{"state", "no probe"}};
  const size_t from = at + 16, to = r.out.find("</pre>", from);
  std::string text = r.out.substr(from, to - from);
  for (size_t q = text.find("&quot;"); q != std::string::npos; q = text.find("&quot;", q))
    text.replace(q, 6, "\"");
  for (size_t q = text.find("&amp;"); q != std::string::npos; q = text.find("&amp;", q + 1))
    text.replace(q, 5, "&");
  return nlohmann::json::parse(text, nullptr, false);
}

TEST_F(ReportPage, ChromiumLoadsItWholeFetchingNothing) {
  const std::string chromium = Program("NUTRALOG_CHROMIUM", {"chromium", "chromium-browser"});
  REQUIRE_PROGRAM(chromium, "chromium");
  const nlohmann::json report = Probe(chromium, dir, html, "probe.html");
  EXPECT_EQ(report["state"], "complete") << report.dump();
  EXPECT_EQ(report["errors"], nlohmann::json::array()) << report.dump();
  EXPECT_EQ(report["resources"], nlohmann::json::array()) << report.dump();
  EXPECT_EQ(report["charts"], 7) << report.dump();
  // The probe sees a fault: the same page with a picture it cannot load.
  std::string broken = html;
  broken.insert(broken.find("</h1>"), "<img src=\"missing.png\" alt=\"\">");
  const nlohmann::json faulty = Probe(chromium, dir, broken, "broken.html");
  EXPECT_EQ(faulty["errors"].size(), 1u) << faulty.dump();
}

TEST_F(ReportPage, HtmlTidyFindsNoFault) {
  const std::string tidy = Program("NUTRALOG_TIDY", {"tidy"});
  REQUIRE_PROGRAM(tidy, "tidy");
  const ChildRun r = RunChild({tidy, "-q", "-e", "-utf8", dir / "report.html"}, "", "");
  EXPECT_EQ(r.status, 0) << r.err;  // 1 for a warning, 2 for an error
  EXPECT_EQ(r.err, "");
  // A page without a need, a weight or a logged day is still well formed.
  const ChildRun empty = RunChild({NUTRALOG_TOOL, "report", "-p", "JONE3", "--password-stdin", "-o",
                                   dir / "empty.html", dir.path()},
                                  "", "PW\n");
  ASSERT_EQ(empty.status, 0) << empty.err;
  const ChildRun e = RunChild({tidy, "-q", "-e", "-utf8", dir / "empty.html"}, "", "");
  EXPECT_EQ(e.status, 0) << e.err;
  EXPECT_NE(ReadFile(dir / "empty.html").find("Nothing is logged in these days."),
            std::string::npos);
}

}  // namespace
}  // namespace nutra
