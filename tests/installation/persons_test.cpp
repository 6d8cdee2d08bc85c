// The one password rule of the persons: the person's own password in any case of its letters,
// or the master password unless that is blank; nothing longer than a password.
#include "installation/persons.h"

#include <gtest/gtest.h>

#include "records/config_file.h"

namespace nutra::test {
namespace {

TEST(Persons, WhichTypedPasswordOpensAPerson) {
  const std::string secret = records::ScramblePassword("OATS    ");
  const std::string full = records::ScramblePassword("ABCDEFGH");
  const std::string none = records::ScramblePassword("        ");
  EXPECT_TRUE(HasPassword(secret));
  EXPECT_FALSE(HasPassword(none));
  struct Case {
    const std::string& stored;
    const char* typed;
    const char* master;
    bool opens;
  };
  const Case cases[] = {
      {secret, "OATS", "        ", true},
      {secret, "oats", "        ", true},  // typed letters count in any case
      {secret, "OAT", "        ", false},
      {secret, "", "        ", false},  // a blank master password opens nothing
      {secret, "BOSS", "BOSS    ", true},
      {secret, "boss", "BOSS    ", true},
      {secret, "BOS", "BOSS    ", false},
      {full, "abcdefgh", "        ", true},
      {full, "ABCDEFGHI", "        ", false},  // longer than a password: not cut to fit
      {secret, "OATS     X", "        ", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PasswordOpens(c.stored, c.typed, c.master), c.opens) << c.typed << "/" << c.master;
}

}  // namespace
}  // namespace nutra::test
