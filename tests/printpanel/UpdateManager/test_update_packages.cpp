// Unpacking and checking update packages: hostile archives are refused with
// nothing written outside the unpacking folder; the MD5 list is strict.
#include "update_fixture.h"

#include "UpdateManager/packagearchive.h"

#include <gtest/gtest.h>

using namespace updatetest;

namespace {

// Runs the package unpacker and the MD5 list check on real files in a fresh folder under /tmp for
// each test. Archives come from hostile(), which has a Python script build one by kind, or from
// makePackage(), and are unpacked into target, two levels below work. The folder outside holds a
// victim file with known text, so a write that escapes target shows up as a changed victim or as
// an entry in strayEntries().
class PackageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        work = freshDir("update-pkg");
        target = work + "/pkg/temp";
        fs::create_directories(target);
        outside = work + "/outside";
        fs::create_directories(outside);
        writeFile(outside + "/victim", "keep\n");
    }
    void TearDown() override { fs::remove_all(work); }

    // Hands outside to the script so that an archive can aim at a real path. tool() records a
    // failing script but does not end the test, so a caller that depends on the archive checks
    // that it exists. The .tgz ending matters, because strayEntries() skips such files.
    std::string hostile(const std::string &kind)
    {
        const std::string out = work + "/" + kind + ".tgz";
        tool({"python3", MAKE_ARCHIVE_SCRIPT, out, kind, outside});
        return out;
    }
    // Every entry below work, apart from the two folders the test owns.
    std::vector<std::string> strayEntries()
    {
        std::vector<std::string> stray;
        // The iterator does not follow links to folders, so a planted link is listed as an entry
        // of its own.
        for (auto it = fs::recursive_directory_iterator(work); it != fs::recursive_directory_iterator(); ++it) {
            const std::string p = it->path().string();
            // && binds tighter than ||, so the length guard belongs to the .tgz test alone.
            // Without it, size() - 4 would wrap around for a very short path and compare() would
            // throw.
            if (p.compare(0, target.size(), target) == 0 || p == work + "/pkg" || p.size() > 4 &&
                p.compare(p.size() - 4, 4, ".tgz") == 0 || p == outside || p == outside + "/victim")
                continue;
            stray.push_back(p);
        }
        return stray;
    }

    std::string work, target, outside;
};

TEST_F(PackageFiles, HostileArchivesAreRefusedAndWriteNothingOutside)
{
    for (const char *kind : {"absolute", "dotdot", "inner-dotdot", "long-dotdot", "pax-dotdot", "symlink-absolute",
                             "symlink-up", "symlink-chain", "through-link", "hardlink-absolute", "hardlink-dotdot"}) {
        // Leftovers of one refused archive, such as a link, must not influence the next kind.
        fs::remove_all(target);
        fs::create_directories(target);
        const std::string archive = hostile(kind);
        // A missing archive could be refused as well, and the case would then pass without testing
        // its kind.
        ASSERT_TRUE(fs::exists(archive)) << kind;
        std::string error;
        EXPECT_FALSE(updatepkg::extractTarGz(archive, target, error)) << kind;
        EXPECT_FALSE(error.empty()) << kind;
        EXPECT_EQ(strayEntries(), std::vector<std::string>()) << kind;
        // strayEntries() looks at names, so an overwritten victim can be noticed only by its text.
        EXPECT_EQ(readFile(outside + "/victim"), "keep\n") << kind;
        EXPECT_FALSE(fs::exists(outside + "/abs.txt")) << kind;
        EXPECT_FALSE(fs::exists(outside + "/through.txt")) << kind;
    }
}

TEST_F(PackageFiles, LinksInsideThePackageAndToolArchivesUnpack)
{
    std::string error;
    ASSERT_TRUE(updatepkg::extractTarGz(hostile("fine-links"), target, error)) << error;
    EXPECT_EQ(fs::read_symlink(target + "/lib/libx.so"), "libx.so.1");
    EXPECT_EQ(readFile(target + "/copy.txt"), "payload\n");

    fs::remove_all(target);
    fs::create_directories(target);
    // The name with a space has to survive the MD5 list too, where spaces also separate digest and
    // path.
    const Package p = makePackage(work, "software.tgz", {{"bin/printpanel", noise(70000)}, {"a b/c.txt", "spaces"}},
                                  "echo hi");
    ASSERT_TRUE(updatepkg::extractTarGz(p.path, target, error)) << error;
    EXPECT_EQ(readFile(target + "/bin/printpanel"), noise(70000));
    EXPECT_TRUE(fs::status(target + "/run.sh").permissions() != fs::perms::none);
    EXPECT_TRUE((fs::status(target + "/run.sh").permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_TRUE(updatepkg::verifyMd5List(target, error)) << error;

    for (const char *garbage : {"", "not an archive at all"}) {
        writeFile(work + "/bad.tgz", garbage);
        EXPECT_FALSE(updatepkg::extractTarGz(work + "/bad.tgz", target, error)) << garbage;
    }
}

// A package is a gzip-compressed tar: the same files as a plain tar are no
// package, and nothing of them is unpacked.
TEST_F(PackageFiles, APlainTarIsRefused)
{
    const Package p = makePackage(work, "software.tgz", {{"bin/printpanel", noise(7000)}}, "echo hi");
    const std::string plain = work + "/plain.tgz";
    writeFile(plain, tool({"gzip", "-dc", p.path}));
    // tool() returns an empty string when gzip fails; the size shows that the tar really carries
    // the 7000 bytes of noise.
    ASSERT_GT(fs::file_size(plain), 7000u);
    std::string error;
    EXPECT_FALSE(updatepkg::extractTarGz(plain, target, error));
    EXPECT_EQ(error, "not a gzip-compressed archive");
    EXPECT_TRUE(fs::is_empty(target));
    // The compressed original unpacks into the same folder, so the refusal above came from the
    // missing compression and not from the content.
    EXPECT_TRUE(updatepkg::extractTarGz(p.path, target, error)) << error;
    EXPECT_EQ(readFile(target + "/bin/printpanel"), noise(7000));
}

TEST_F(PackageFiles, Md5ListIsCheckedStrictly)
{
    writeFile(target + "/f.txt", "abc");
    // Same content as f.txt, so the digest is right in the two cases that point here and the path
    // alone is the reason to refuse them.
    writeFile(work + "/pkg/secret", "abc");
    const std::string md5 = md5Of(target + "/f.txt");
    std::string upper = md5;
    for (char &c : upper)
        c = static_cast<char>(toupper(c));
    struct Case {
        const char *what;
        std::string list;  // empty: no list file
        bool ok;
    } cases[] = {
        {"md5sum's own form", md5 + "  f.txt\n", true},
        {"upper-case digest", upper + " f.txt\n", false},
        {"path with spaces around", "  " + md5 + "    f.txt  \r\n", true},
        {"no list", "", false},
        {"wrong digest", std::string(32, '0') + "  f.txt\n", false},
        {"blank line", md5 + "  f.txt\n\n", false},
        {"marker before the name", md5 + " *f.txt\n", false},
        {"path out of the package", md5 + "  ../secret\n", false},
        {"absolute path", md5 + "  " + work + "/pkg/secret\n", false},
        {"no space", md5 + "\n", false},
    };
    for (const Case &c : cases) {
        // The "no list" case writes nothing, so without this it would find the valid list of the
        // case before it and pass the check.
        fs::remove(target + "/md5sum.list");
        if (!c.list.empty())
            writeFile(target + "/md5sum.list", c.list);
        std::string error;
        EXPECT_EQ(updatepkg::verifyMd5List(target, error), c.ok) << c.what << ": " << error;
    }
}

}  // namespace
