/*
 * Checks that records become XML text and come back unchanged, both in memory and through files
 * and text assets. The record types list their fields in XmlFields, which the loader walks in
 * either direction. FullRecord supplies awkward values, and tests of failed reads compare against
 * it to show that a record is left whole. The file tests work in a folder of their own and read
 * the log through a memory sink.
 */
#include "ui/XmlLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace game {
namespace {

// A record that appears inside another, both as a single field and as a list item.
struct HeroEntry {
    static constexpr std::string_view XmlName = "HeroEntry";
    int m_Index = 0;
    std::string m_Name;

    // Self can be deduced as const or non-const, so one field list can serve writing and reading.
    // The strings are the element names in the text, so changing one breaks the reading of files
    // already saved.
    template <class Self, class Visitor>
    static void XmlFields(Self& self, Visitor& field) {
        field("m_Index", self.m_Index);
        field("m_Name", self.m_Name);
    }
    // Compares each member, including ones added later. A new member left out of XmlFields would
    // fail the round trip as soon as FullRecord gives it a value other than its default.
    bool operator==(const HeroEntry&) const = default;
};

// Holds one field of each supported shape used here: numbers, a flag, text, lists, a nested record
// and a list of records. Level, volume and sound have defaults that are not zero or false, so a
// default can be told from a cleared value.
struct SaveData {
    static constexpr std::string_view XmlName = "SaveData";
    int m_Level = 1;
    std::int64_t m_Gold = 0;
    std::uint32_t m_Flags = 0;
    float m_Volume = 1;
    double m_HP = 0;
    bool m_Sound = true;
    std::string m_Name;
    std::vector<int> m_Party;
    std::vector<std::string> m_Notes;
    std::vector<bool> m_Toggles;
    HeroEntry m_Leader;
    std::vector<HeroEntry> m_Heroes;

    template <class Self, class Visitor>
    static void XmlFields(Self& self, Visitor& field) {
        field("m_Level", self.m_Level);
        field("m_Gold", self.m_Gold);
        field("m_Flags", self.m_Flags);
        field("m_Volume", self.m_Volume);
        field("m_HP", self.m_HP);
        field("m_Sound", self.m_Sound);
        field("m_Name", self.m_Name);
        field("m_Party", self.m_Party);
        field("m_Notes", self.m_Notes);
        field("m_Toggles", self.m_Toggles);
        field("m_Leader", self.m_Leader);
        field("m_Heroes", self.m_Heroes);
    }
    bool operator==(const SaveData&) const = default;
};

// Small enough for its whole XML text to be spelled out in a test.
struct Small {
    static constexpr std::string_view XmlName = "Small";
    int m_Level = 0;
    std::string m_Name;

    template <class Self, class Visitor>
    static void XmlFields(Self& self, Visitor& field) {
        field("m_Level", self.m_Level);
        field("m_Name", self.m_Name);
    }
    bool operator==(const Small&) const = default;
};

// Every field differs from its default, so one that is skipped in writing or reading shows up as a
// mismatch. The texts carry markup characters, quotes, non-ASCII letters, outer spaces, a line
// break and a tab, which all have to survive.
SaveData FullRecord() {
    SaveData data;
    data.m_Level = 42;
    data.m_Gold = std::numeric_limits<std::int64_t>::max();
    // Above the signed 32-bit limit of 2147483647, so a reader that went through int would fail
    // here.
    data.m_Flags = 4000000000u;
    data.m_Volume = 0.1f;
    // Has no exact short decimal form, so the text must carry enough digits to give the same
    // double back.
    data.m_HP = 1.0 / 3.0;
    data.m_Sound = false;
    data.m_Name = "용사 <&> \"こんにちは\" 'x'";
    data.m_Party = {3, -1, 0, 2147483647};
    data.m_Notes = {"", "  spaced  ", "line\nbreak", "tab\there"};
    data.m_Toggles = {true, false, true};
    data.m_Leader = {7, "리더"};
    data.m_Heroes = {{1, "a"}, {2, ""}, {3, "셋"}};
    return data;
}

// Gives each test a temporary folder named after it, so files of different tests do not meet.
class XmlLoaderTest : public ::testing::Test {
protected:
    XmlLoaderTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("xmlloader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        // Clears what an interrupted earlier run may have left, since the destructor would not
        // have run then.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        log.AddSink(&sink);
    }
    ~XmlLoaderTest() override { std::filesystem::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    // Binary mode keeps line ends as they are on disk, so the result can be compared byte for byte
    // with the generated text.
    std::string ReadRaw(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder;
    engine::Log log;
    engine::MemoryLogSink sink;
};

TEST_F(XmlLoaderTest, TextRoundTripGivesAnEqualRecord) {
    const SaveData original = FullRecord();
    const std::string xml = XmlLoader::ClassToXMLString(original);
    SaveData read;
    ASSERT_TRUE(XmlLoader::XMLStringToClass(read, xml));
    EXPECT_EQ(read, original);

    // The target still holds the full record at this point. Reading the default text into it must
    // empty its lists and strings, not add to them.
    SaveData defaults;
    ASSERT_TRUE(XmlLoader::XMLStringToClass(read, XmlLoader::ClassToXMLString(defaults)));
    EXPECT_EQ(read, defaults);
}

// Pins the exact text, including the declaration, the namespace attributes and the escaped "<".
// Empty strings and empty lists become self-closing elements, and 0.1f is written as 0.1, not as
// its longer double value.
TEST_F(XmlLoaderTest, WritesTheSerialiserForm) {
    Small small{3, "a<b"};
    EXPECT_EQ(XmlLoader::ClassToXMLString(small),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><Small xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><m_Level>3</m_Level><m_Name>a&lt;b</m_Name></Small>");
    SaveData data;
    data.m_Party = {5};
    data.m_Volume = 0.1f;
    const std::string xml = XmlLoader::ClassToXMLString(data);
    EXPECT_NE(xml.find("<m_Party><int>5</int></m_Party>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<m_Volume>0.1</m_Volume>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<m_Sound>true</m_Sound>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<m_Name/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<m_Heroes/>"), std::string::npos) << xml;
}

TEST_F(XmlLoaderTest, ReadsLikeTheSerialiser) {
    // Fields in another order, an unknown element, a missing field (keeps the
    // fresh record's default), "1"/"0" booleans and real symbols.
    const std::string xml =
        "<?xml version=\"1.0\"?>\n<SaveData>\n  <m_Name>  이름 </m_Name>\n  <m_Unknown>9</m_Unknown>\n"
        "  <m_Sound>0</m_Sound>\n  <m_Volume>INF</m_Volume>\n  <m_HP>-1.5E+300</m_HP>\n"
        "  <m_Party>\n    <int> 4 </int>\n    <string>skip</string>\n    <int>5</int>\n  </m_Party>\n</SaveData>\n";
    // Starts from a full record so that leftovers would be noticed: m_Level must drop from 42 to 1
    // and m_Heroes must become empty.
    SaveData read = FullRecord();
    ASSERT_TRUE(XmlLoader::XMLStringToClass(read, xml));
    // Text keeps its outer spaces, while the number in " 4 " is read without them.
    EXPECT_EQ(read.m_Name, "  이름 ");
    EXPECT_FALSE(read.m_Sound);
    // INF is the XML Schema spelling of infinity, unlike the inf that C++ streams print.
    EXPECT_EQ(read.m_Volume, std::numeric_limits<float>::infinity());
    EXPECT_EQ(read.m_HP, -1.5e300);
    // The string element inside the number list is passed over and does not fail the read.
    EXPECT_EQ(read.m_Party, (std::vector<int>{4, 5}));
    EXPECT_EQ(read.m_Level, 1);  // not in the text: the default of a fresh record
    EXPECT_TRUE(read.m_Heroes.empty());
}

// Covers text that is empty, cut off, under the wrong root or followed by a second root, and
// values that do not fit their field. 2147483648 is one above the int limit, and 1e39 is beyond
// the float limit of about 3.4e38. One bad value rejects the whole text, even after good ones such
// as the 1 in m_Party.
TEST_F(XmlLoaderTest, TextThatDoesNotHoldTheRecordChangesNothing) {
    const std::vector<std::string> texts = {
        "",
        "not xml at all",
        "<SaveData><m_Level>3</m_Level>",
        "<Small><m_Level>3</m_Level></Small>",
        "<SaveData><m_Level>three</m_Level></SaveData>",
        "<SaveData><m_Level>2147483648</m_Level></SaveData>",
        "<SaveData><m_Flags>-1</m_Flags></SaveData>",
        "<SaveData><m_Sound>yes</m_Sound></SaveData>",
        "<SaveData><m_Volume>1,5</m_Volume></SaveData>",
        "<SaveData><m_Volume>1e39</m_Volume></SaveData>",
        "<SaveData><m_Party><int>1</int><int>x</int></m_Party></SaveData>",
        "<SaveData><m_Leader><m_Index>1.5</m_Index></m_Leader></SaveData>",
        "<SaveData><m_Level>1</m_Level></SaveData><SaveData/>",
    };
    for (const std::string& xml : texts) {
        SaveData record = FullRecord();
        EXPECT_FALSE(XmlLoader::XMLStringToClass(record, xml)) << xml;
        EXPECT_EQ(record, FullRecord()) << xml;
        // The variant that returns a record reports the same failures as an empty optional.
        EXPECT_FALSE(XmlLoader::DeserializeObject<SaveData>(xml).has_value()) << xml;
    }
}

TEST_F(XmlLoaderTest, SaveThenLoadFromTheSamePath) {
    const std::string path = PathOf("save.xml");
    const SaveData original = FullRecord();
    ASSERT_TRUE(XmlLoader::SaveXMLFile(original, path, &log));
    EXPECT_TRUE(sink.Contains("File written."));

    SaveData read;
    ASSERT_TRUE(XmlLoader::LoadXMLFromDirectory(read, path, &log));
    EXPECT_EQ(read, original);
    EXPECT_TRUE(sink.Contains("File Read"));
    EXPECT_TRUE(sink.Contains("load save data"));
}

TEST_F(XmlLoaderTest, SavingReplacesTheFile) {
    const std::string path = PathOf("save.xml");
    ASSERT_TRUE(XmlLoader::SaveXMLFile(FullRecord(), path));
    // Much shorter than the first record, so a file that was overwritten but not cut to length
    // would keep a tail and fail the raw comparison.
    const Small second{1, "b"};
    ASSERT_TRUE(XmlLoader::SaveXMLFile(second, path));
    EXPECT_EQ(ReadRaw("save.xml"), XmlLoader::ClassToXMLString(second));
    Small read;
    ASSERT_TRUE(XmlLoader::LoadXMLFromDirectory(read, path));
    EXPECT_EQ(read, second);
}

TEST_F(XmlLoaderTest, MissingFileLeavesTheRecordAndLogsThePath) {
    const std::string path = PathOf("nothing-here.xml");
    SaveData record = FullRecord();
    EXPECT_FALSE(XmlLoader::LoadXMLFromDirectory(record, path, &log));
    EXPECT_EQ(record, FullRecord());
    EXPECT_TRUE(sink.Contains(path + " not found"));
    // This line belongs to a successful load, so it must be absent after a failed one.
    EXPECT_FALSE(sink.Contains("load save data"));
}

TEST_F(XmlLoaderTest, UnreadableFileLeavesTheRecord) {
    const std::string path = PathOf("broken.xml");
    // CreateXML writes the given text without checking it, which lets a test put broken XML on
    // disk.
    ASSERT_TRUE(XmlLoader::CreateXML("<SaveData><m_Level>", path, &log));
    SaveData record = FullRecord();
    EXPECT_FALSE(XmlLoader::LoadXMLFromDirectory(record, path, &log));
    EXPECT_EQ(record, FullRecord());
    EXPECT_FALSE(sink.Contains("load save data"));
}

TEST_F(XmlLoaderTest, FileThatCannotBeWrittenIsReported) {
    // The parent folder does not exist, and CreateXML is expected to fail and not create it.
    const std::string path = PathOf("no-such-folder/save.xml");
    EXPECT_FALSE(XmlLoader::CreateXML("text", path, &log));
    EXPECT_TRUE(sink.Contains("cannot be written"));
    EXPECT_FALSE(sink.Contains("File written."));
}

TEST_F(XmlLoaderTest, LoadsFromATextAsset) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    // The test folder acts as the resource root, so the asset name "Saved" finds Saved.txt without
    // its extension.
    engine::Resources resources(runtime, folder.string());
    const Small stored{9, "자원"};
    ASSERT_TRUE(XmlLoader::CreateXML(XmlLoader::ClassToXMLString(stored), PathOf("Saved.txt")));

    Small read;
    ASSERT_TRUE(XmlLoader::LoadXMLFromResource(read, resources, "Saved", &log));
    EXPECT_EQ(read, stored);

    Small untouched{5, "keep"};
    EXPECT_FALSE(XmlLoader::LoadXMLFromResource(untouched, resources, "Missing", &log));
    EXPECT_EQ(untouched, (Small{5, "keep"}));
    EXPECT_TRUE(sink.Contains("Missing not found"));
}

TEST_F(XmlLoaderTest, BytesAndTextConvertAsUtf8) {
    const std::string korean = "한국어 テキスト";
    const std::vector<std::uint8_t> bytes = XmlLoader::StringToUTF8ByteArray(korean);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), korean);
    EXPECT_EQ(XmlLoader::UTF8ByteArrayToString(bytes), korean);
    // The byte 0xFF can never occur in UTF-8 and becomes U+FFFD, whose encoding is EF BF BD. The
    // literal is split before "b" because b is a hex digit and would otherwise be read as part of
    // the last escape.
    EXPECT_EQ(XmlLoader::UTF8ByteArrayToString({'a', 0xFF, 'b'}), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(XmlLoader::UTF8ByteArrayToString({}), "");
}

}  // namespace
}  // namespace game
