// The user's setting as it is written in the program's configuration
// file: every character of a text as it stands but the comma that
// separates texts, backslash escapes, the section the key belongs to, and
// the files that cannot be read. Texts are compared, never printed.
#include "shell/qt/settings.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <string>
#include <vector>

#include "shell/qt/tests/support.h"

namespace shell::qt {
namespace {

using Status = SettingList::Status;

const char* statusName(Status s) {
  switch (s) {
    case Status::Absent:
      return "Absent";
    case Status::Unreadable:
      return "Unreadable";
    case Status::Found:
      return "Found";
  }
  return "?";
}

// A settings file of the test's own.
class SettingFile : public shell::qt::testing::ConfigFolder {
 protected:
  SettingFile() : ConfigFolder("gildamere") {}

  // Which text differs from `want` first, without showing either; empty
  // when all agree.
  static std::string difference(const SettingList& got, const std::vector<std::string>& want) {
    if (got.texts.size() != want.size()) {
      return "read " + std::to_string(got.texts.size()) + " texts, want " +
             std::to_string(want.size());
    }
    for (std::size_t i = 0; i < want.size(); ++i) {
      if (got.texts[i] != want[i]) return "text " + std::to_string(i) + " differs";
    }
    return {};
  }
};

struct FileCase {
  const char* name;
  QByteArray body;
  Status status;
  std::vector<std::string> texts;
};

std::string caseName(const ::testing::TestParamInfo<FileCase>& i) { return i.param.name; }
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class FileBody : public SettingFile, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FileBody, ReadsTheTextsAsWritten) {
  const FileCase& c = GetParam();
  write(c.body);
  const SettingList got = readUserSetting("gildamere", "mnypwd");
  EXPECT_EQ(got.file, path.toStdString());
  EXPECT_STREQ(statusName(got.status), statusName(c.status));
  EXPECT_EQ(difference(got, c.texts), "");
}

const FileCase kBodies[] = {
    // Only the comma separates: comment marks, "=", quotes and inner
    // spaces are part of a text.
    {"CommentMarksInsideATextAreText", "mnypwd=ef#gh,ab;cd\n", Status::Found, {"ef#gh", "ab;cd"}},
    {"EqualsQuotesAndInnerSpacesAreText",
     "mnypwd=a=b,\"q u\",it's  'so'\n",
     Status::Found,
     {"a=b", "\"q u\"", "it's  'so'"}},
    {"AQuotedListIsNotOneText", "mnypwd=\"a,b\"\n", Status::Found, {"\"a", "b\""}},
    // A backslash makes the next character part of the text.
    {"AnEscapedCommaAndBackslash", "mnypwd=a\\,b,c\\\\d\n", Status::Found, {"a,b", "c\\d"}},
    {"EscapedSpacesAtTheEndsStay", "mnypwd=\\ a\\ ,\\  b \\ \n", Status::Found, {" a ", "  b  "}},
    {"ABackslashAtTheEndIsItself", "mnypwd=a\\\n", Status::Found, {"a\\"}},
    {"UnescapedSpacesAtTheEndsGo", "mnypwd=  a b  ,\tc\t\r\n", Status::Found, {"a b", "c"}},
    // The line and the file around the key.
    {"SpacesAroundTheKey", " mnypwd\t= x;y\n", Status::Found, {"x;y"}},
    {"TheLastLineOfTheKeyHolds", "mnypwd=a\nmnypwd=b;c\n", Status::Found, {"b;c"}},
    {"NoLineEndAtTheEnd", "mnypwd=a;b", Status::Found, {"a;b"}},
    {"WindowsLineEnds", "x=1\r\nmnypwd=a;b\r\n", Status::Found, {"a;b"}},
    {"AByteOrderMarkIsNoPartOfTheKey", "\xEF\xBB\xBFmnypwd=a;b\n", Status::Found, {"a;b"}},
    {"WholeLineComments", "# mnypwd=a\n  ; mnypwd=b\n\nmnypwd=c#d\n", Status::Found, {"c#d"}},
    {"UnderTheGeneralHeader", "[General]\nmnypwd=x;y\n", Status::Found, {"x;y"}},
    {"TheGeneralHeaderInAnyCase", " [general] \nmnypwd=x;y\n", Status::Found, {"x;y"}},
    {"AStrayLineIsSkipped", "stray\nmnypwd=a;b\nstray too\n", Status::Found, {"a;b"}},
    {"AnOpenHeaderIsSkipped", "[General\nmnypwd=a;b\n", Status::Found, {"a;b"}},
    {"AnotherSectionHoldsAKeyOfItsOwn", "[Other]\nmnypwd=a\n", Status::Absent, {}},
    {"BackUnderGeneral", "mnypwd=a\n[Other]\nmnypwd=b\n[General]\nx=1\n", Status::Found, {"a"}},
    {"TheKeyInItsLetterCaseOnly", "MNYPWD=a\nmnypwd2=b\n", Status::Absent, {}},
    // Bytes that are no UTF-8 stay as they are.
    {"InvalidUtf8StaysAsItIs", "mnypwd=\xFF\xFE,b\xC3\n", Status::Found, {"\xFF\xFE", "b\xC3"}},
    // Empty texts are read as such; the game decides what they mean.
    {"AnEmptyValue", "mnypwd=\n", Status::Found, {""}},
    {"OnlyEmptyTexts", "mnypwd= , ,\n", Status::Found, {"", "", ""}},
    {"AnEscapedSpaceIsNoEmptyText", "mnypwd=\\ \n", Status::Found, {" "}},
    // Absent and unreadable.
    {"WithoutTheKey", "other=1\n", Status::Absent, {}},
    {"AnEmptyFile", "", Status::Absent, {}},
};

INSTANTIATE_TEST_SUITE_P(Setting, FileBody, ::testing::ValuesIn(kBodies), caseName);

TEST_F(SettingFile, WithoutTheFileTheSettingIsAbsent) {
  const SettingList got = readUserSetting("gildamere", "mnypwd");
  EXPECT_EQ(got.file, path.toStdString());
  EXPECT_STREQ(statusName(got.status), "Absent");
  EXPECT_TRUE(got.texts.empty());
}

// Running as root, a file of mode 000 still reads; a folder in its place
// cannot be read by anyone.
TEST_F(SettingFile, AFolderInPlaceOfTheFileIsUnreadable) {
  ASSERT_TRUE(QDir(path).mkpath("."));
  const SettingList got = readUserSetting("gildamere", "mnypwd");
  EXPECT_EQ(got.file, path.toStdString());
  EXPECT_STREQ(statusName(got.status), "Unreadable");
  EXPECT_TRUE(got.texts.empty());
}

}  // namespace
}  // namespace shell::qt
