// Finding the resources from the program's folder: the build folder's note, the installed
// layout, and what is said when neither leads to a folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/ResourceLocation.h"

namespace fs = std::filesystem;
using host::findResources;

namespace {

// A scratch tree: <root>/prefix/bin (the program's folder), <root>/prefix/share/pupcare,
// <root>/source/resources.
class ResourceTree : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "pupcare-resources-XXXXXX").string();
        // mkdtemp writes the final name back into the template, which is why the root is taken
        // from it afterwards. A failed ASSERT here also keeps GoogleTest from running the test's
        // body.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        fs::create_directories(bin());
        // Both places that can hold resources exist from the start, so a test that expects an
        // error shows that neither was quietly chosen.
        fs::create_directories(installed());
        fs::create_directories(source());
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path bin() const { return root_ / "prefix" / "bin"; }
    fs::path installed() const { return root_ / "prefix" / "share" / "pupcare"; }
    fs::path source() const { return root_ / "source" / "resources"; }
    // Opening the stream empties an earlier note, so the loops below can write one case after
    // another into the same file.
    void writeNote(const std::string& text) const { std::ofstream(bin() / host::kResourceNoteName) << text; }

    fs::path root_;
};

}  // namespace

TEST_F(ResourceTree, WithoutANoteTheInstalledLayoutIsUsed) {
    const auto found = findResources(bin(), "../share/pupcare");
    ASSERT_TRUE(found.found()) << found.error;
    // Paths are compared by their text, not by the folder they lead to, so the result must have
    // its ".." resolved: prefix/bin/../share/pupcare has to come back as prefix/share/pupcare.
    EXPECT_EQ(found.dir, installed());
}

TEST_F(ResourceTree, TheBuildFoldersNoteComesFirst) {
    struct Case {
        std::string note;
        fs::path expected;
    };
    // Relative notes count from the program's folder: from prefix/bin, two steps up is the root,
    // then source/resources. The second case has spaces and a carriage return around the path and
    // a further line, all of which must be ignored; the third has no line end at all.
    const Case cases[] = {
        {"../../source/resources\n", source()},
        {"  ../../source/resources  \r\nanything after the first line\n", source()},
        {source().string(), source()},  // an absolute path stays as it is
    };
    for (const auto& c : cases) {
        writeNote(c.note);
        const auto found = findResources(bin(), "../share/pupcare");
        // The installed folder exists as well, so the comparison below also proves that the note
        // wins over it.
        ASSERT_TRUE(found.found()) << c.note << ": " << found.error;
        EXPECT_EQ(found.dir, c.expected) << c.note;
    }
}

TEST_F(ResourceTree, ANoteThatLeadsNowhereIsAnErrorNotAFallBack) {
    // The installed layout exists too: a broken build folder must not quietly use it.
    const std::pair<std::string, std::string> cases[] = {
        {"../../source/nothing-here\n", "nothing-here, which is not a folder"},
        {"\n", "names no folder"},
    };
    for (const auto& [note, says] : cases) {
        writeNote(note);
        const auto found = findResources(bin(), "../share/pupcare");
        EXPECT_FALSE(found.found()) << note;
        EXPECT_NE(found.error.find(says), std::string::npos) << found.error;
        // The message has to name the note as well as the cause, so that a reader knows which file
        // to look at.
        EXPECT_NE(found.error.find(host::kResourceNoteName), std::string::npos) << found.error;
    }
}

TEST_F(ResourceTree, ANoteThatIsNotARegularFileIsRefused) {
    // A folder under the note's name is there but cannot be read as a note. It must not pass for a
    // missing note, which would lead to the installed folder.
    fs::create_directory(bin() / host::kResourceNoteName);
    const auto found = findResources(bin(), "../share/pupcare");
    EXPECT_FALSE(found.found());
    EXPECT_NE(found.error.find("cannot read"), std::string::npos) << found.error;
}

TEST_F(ResourceTree, MissingResourcesSayWhereTheyWereLookedFor) {
    // No note is written either, so this removes the last place the search could succeed.
    fs::remove_all(installed());
    const auto found = findResources(bin(), "../share/pupcare");
    EXPECT_FALSE(found.found());
    EXPECT_NE(found.error.find(installed().string()), std::string::npos) << found.error;

    // An empty program folder gives no starting point for the relative path, and that too must end
    // without a result.
    EXPECT_FALSE(findResources({}, "../share/pupcare").found());
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    const fs::path folder = host::programFolder(nullptr);
    // Stops here on an empty result: the check below would otherwise look in the working directory
    // and could pass by chance.
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(folder / "pupcare_tests")) << folder;
}
