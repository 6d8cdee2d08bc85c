/*
 * Checks the console that replays a key script in place of a keyboard, along with the parser that
 * turns script text into keys. ReadKey hands the keys out in order, calling a hook and recording a
 * frame at each wait, and throws once the script is dry.
 */
#include "platform/scripted_console.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/program_end.h"

namespace nutra {
namespace {

TEST(KeyScriptTest, EveryNamedKeyHasTheConsoleCode) {
  struct Case {
    const char* name;
    Key key;
  };
  const Case cases[] = {
      {"{ENTER}", CharKey(13)},     {"{ESC}", CharKey(27)},      {"{TAB}", CharKey(9)},
      {"{BS}", CharKey(8)},         {"{^K}", CharKey(11)},       {"{^c}", CharKey(3)},
      {"{UP}", ExtendedKey(72)},    {"{DOWN}", ExtendedKey(80)}, {"{LEFT}", ExtendedKey(75)},
      {"{RIGHT}", ExtendedKey(77)}, {"{HOME}", ExtendedKey(71)}, {"{END}", ExtendedKey(79)},
      {"{PGUP}", ExtendedKey(73)},  {"{PGDN}", ExtendedKey(81)}, {"{INS}", ExtendedKey(82)},
      {"{DEL}", ExtendedKey(83)},   {"{F1}", ExtendedKey(59)},   {"{F10}", ExtendedKey(68)},
      {"{#0}", CharKey(0)},         {"{#255}", CharKey(255)},    {"}", CharKey('}')},
  };
  for (const Case& c : cases) {
    std::vector<Key> k = ParseKeys(c.name);
    ASSERT_EQ(k.size(), 1u) << c.name;
    EXPECT_EQ(k[0], c.key) << c.name;
  }
  EXPECT_TRUE(IsExtended(ExtendedKey(72)));
  // A plain key with code 0 must stay distinct from an extended key.
  EXPECT_FALSE(IsExtended(CharKey(0)));
}

TEST(KeyScriptTest, MistakesInAScriptAreReported) {
  // F0 and F11 lie just outside the accepted F1 to F10.
  for (const char* bad : {"{NOPE}", "{F11}", "{F0}", "abc{ENTER", "{}"}) {
    EXPECT_THROW(ParseKeys(bad), std::invalid_argument) << bad;
  }
}

TEST(ScriptedConsoleTest, KeysInOrderThenTheRunIsStopped) {
  ScriptedConsole c(ParseKeys("a{UP}"));
  c.screen().Write("HELLO");
  std::vector<size_t> waits;
  // The index is the number of keys already handed out, so the first wait reports 0.
  c.onKeyWait = [&](const Screen& s, size_t index) {
    EXPECT_EQ(s.RowTrimmed(1), "HELLO");
    waits.push_back(index);
  };
  c.recordFrames = true;
  EXPECT_EQ(c.ReadKey(), "a");
  EXPECT_EQ(c.ReadKey(), ExtendedKey(72));
  EXPECT_EQ(c.keysLeft(), 0u);
  try {
    c.ReadKey();
    ADD_FAILURE() << "a dry key script must stop the run";
  } catch (const KeyScriptExhausted& e) {
    EXPECT_NE(e.screenText.find(" 1|HELLO"), std::string::npos) << e.screenText;
  }
  // The third wait found no key, yet the hook ran and a frame was kept before the throw. That
  // gives three waits and three frames for two keys read.
  EXPECT_EQ(waits, (std::vector<size_t>{0, 1, 2}));
  EXPECT_EQ(c.frames().size(), 3u);
  EXPECT_EQ(c.keysRead(), 2u);
  // Running dry is not final: keys added afterwards are read as usual.
  c.AddKeys(ParseKeys("z"));
  EXPECT_EQ(c.ReadKey(), "z");
}

TEST(ScriptedConsoleTest, PausesTakeNoTimeAndBeepsAreCounted) {
  ScriptedConsole c;
  c.Pause(500);
  c.Pause(250);
  c.Beep();
  EXPECT_EQ(c.pausedMs(), 750);
  EXPECT_EQ(c.beeps(), 1);
}

}  // namespace
}  // namespace nutra
