// Confined file operations: atomic replacement, bounded reads, refusal of every way out of the base folder, and the
// exact results of delete, clear and list; private modes, and temporaries that interrupted runs leave behind.

#include "engine/storage/Files.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads straight from disk without going through the class under test, so a check does not rest on
// the code it checks. A file that cannot be opened comes back as an empty string, just like an
// empty file.
std::string ReadRaw(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is flushed and closed by the end of the statement and the text
// can be read once the function returns. An existing file is truncated.
void WriteRaw(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A base folder "base" beside an "outside" folder that holds a file the tests must never touch.
struct Sandbox {
    // Members are built in the order they are declared: dir first, because base and outside are
    // made from it, and base before files. The constructor body creates the folders after that, so
    // files is given a path that does not exist yet. Destruction runs in reverse, so dir goes
    // last.
    vexatest::TempDir dir;
    fs::path base = dir / "base";
    fs::path outside = dir / "outside";
    engine::Files files{base.string()};
    Sandbox() {
        fs::create_directories(base);
        fs::create_directories(outside);
        WriteRaw(outside / "secret.txt", "keep");
    }
};

TEST(Files, WritesReadsAndReplacesWithoutLeavingTemporaries) {
    Sandbox s;
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after "a". The zero and 0xFF bytes show that text is stored and returned byte for byte.
    const std::string binary("a\0b\xFF\n", 5);
    ASSERT_TRUE(s.files.WriteText("races/2024/run.json", binary));
    EXPECT_EQ(s.files.ReadText("races/2024/run.json"), binary);
    ASSERT_TRUE(s.files.WriteText("races/2024/run.json", "second"));
    EXPECT_EQ(s.files.ReadText("races/2024/run.json"), "second");
    ASSERT_TRUE(s.files.WriteText("empty.txt", ""));
    EXPECT_EQ(s.files.ReadText("empty.txt"), ""); // empty, not missing
    EXPECT_EQ(s.files.ReadText("missing.txt"), std::nullopt);
    EXPECT_EQ(s.files.ReadBytes("races/2024/run.json"), (std::vector<std::uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));

    auto listing = s.files.List();
    ASSERT_TRUE(listing.has_value());
    std::vector<std::string> names;
    for (const auto& entry : *listing) {
        names.push_back(entry.path);
    }
    // Sorted by path, with a folder ahead of its contents. The two folders were made by the write
    // itself. List also reports names with a leading dot, so a temporary left by any of the writes
    // would show up here as a fifth entry.
    EXPECT_EQ(names, (std::vector<std::string>{"empty.txt", "races", "races/2024", "races/2024/run.json"}));

    // A write that cannot complete (the target is a folder) fails and leaves no temporary file behind.
    EXPECT_FALSE(s.files.WriteText("races", "x"));
    EXPECT_EQ(s.files.List()->size(), 4u);
}

TEST(Files, ReadsAtMostTheBytesTheReaderExpects) {
    Sandbox s;
    ASSERT_TRUE(s.files.WriteText("record", std::string(100 * 1024, 'r'))); // more than one read buffer
    ASSERT_TRUE(s.files.WriteText("empty", ""));
    struct Case {
        const char* path;
        std::uint64_t maxBytes;
        bool read;
    };
    // The limit is inclusive: the record has 102400 bytes, so 102400 reads it and 102399 refuses
    // it. A file over the limit yields no value at all rather than its first bytes, and an empty
    // file still fits a limit of 0.
    for (const Case& c : {Case{"record", engine::Files::NO_LIMIT, true}, Case{"record", 100 * 1024, true},
                          Case{"record", 100 * 1024 - 1, false}, Case{"record", 0, false}, Case{"empty", 0, true}}) {
        SCOPED_TRACE(std::string(c.path) + " at most " + std::to_string(c.maxBytes));
        // A new capture for each case, so a message from an earlier case cannot satisfy or spoil
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(s.files.ReadText(c.path, c.maxBytes).has_value(), c.read);
        EXPECT_EQ(s.files.ReadBytes(c.path, c.maxBytes).has_value(), c.read);
        EXPECT_EQ(log.Contains("[Files] skipped"), !c.read);
    }
    EXPECT_EQ(s.files.ReadText("record", 100 * 1024)->size(), 100u * 1024u);
    EXPECT_EQ(ReadRaw(s.base / "record").size(), 100u * 1024u); // a refused read leaves the file alone
}

TEST(Files, ReaderNeverSeesAPartialWrite) {
    Sandbox s;
    const std::string first(1 << 20, 'A');
    const std::string second(1 << 20, 'B');
    ASSERT_TRUE(s.files.WriteText("save.json", first));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done) {
            // Reads the file directly while the main thread replaces it. A moment with no file, or
            // with a truncated one, would give a string equal to neither version and count as
            // torn.
            std::string seen = ReadRaw(s.base / "save.json");
            if (seen != first && seen != second) {
                ++torn;
            }
            ++reads;
        }
    });
    for (int i = 0; i < 40; ++i) {
        // The file starts as first and i = 0 writes second, so each pass changes the whole
        // content. One MiB of a single letter makes a mix or a short read differ from both
        // versions.
        ASSERT_TRUE(s.files.WriteText("save.json", i % 2 ? first : second));
    }
    done = true;
    reader.join();
    // With no reads at all, a torn count of zero would prove nothing.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
}

TEST(Files, RefusesEveryPathThatLeavesTheBase) {
    Sandbox s;
    fs::create_symlink(s.outside, s.base / "linkdir");
    fs::create_symlink(s.outside / "secret.txt", s.base / "linkfile");
    // These escape by climbing with "..", by an absolute path, or through a link to a folder or a
    // file. The last one hides the climb behind a zero byte: a C call would see just "ok", so the
    // length 28 is given to keep the rest of the string.
    const std::vector<std::string> escapes = {
        "../outside/secret.txt",
        "a/../../outside/secret.txt",
        "..",
        (s.outside / "secret.txt").string(),
        "/etc/passwd",
        "linkdir/secret.txt",
        "linkfile",
        "linkdir/new.txt",
        std::string("ok\0/../../outside/secret.txt", 28),
    };
    for (const auto& path : escapes) {
        engine::LogCapture log;
        EXPECT_FALSE(s.files.Resolve(path).has_value()) << path;
        EXPECT_FALSE(s.files.ReadText(path).has_value()) << path;
        EXPECT_FALSE(s.files.WriteText(path, "changed")) << path;
        // For "linkfile" the link itself lies inside the base, yet deleting by that name is
        // refused like the other operations.
        EXPECT_FALSE(s.files.Delete(path)) << path;
        EXPECT_FALSE(s.files.ClearFolder(path)) << path;
        EXPECT_FALSE(s.files.DeleteFolder(path)) << path;
        EXPECT_FALSE(s.files.List(path).has_value()) << path;
        EXPECT_TRUE(log.Contains("[Files] refused")) << path;
    }
    EXPECT_EQ(ReadRaw(s.outside / "secret.txt"), "keep");
    // A write through "linkdir/new.txt" would have created this file.
    EXPECT_FALSE(fs::exists(s.outside / "new.txt"));

    // Paths that only seem to wander stay allowed: ".." that ends inside, and an absolute path inside.
    EXPECT_TRUE(s.files.WriteText("a/../inside.txt", "1"));
    EXPECT_EQ(s.files.ReadText((s.base / "inside.txt").string()), "1");
}

TEST(Files, RefusesLinksToNothingAndTooLongPathsByTheirOwnNames) {
    Sandbox s;
    // A link whose target does not exist yet: the first write would create its target outside the base.
    fs::create_symlink(s.outside / "new.jsonl", s.base / "events.jsonl");
    fs::create_symlink(s.outside / "newdir", s.base / "later");
    // One path is the dangling link itself, the other passes through one. A check that follows
    // links reports such a target as missing, the same answer as for a new file, so the link has
    // to be noticed as a link.
    for (const char* path : {"events.jsonl", "later/file.txt"}) {
        engine::LogCapture log;
        EXPECT_FALSE(s.files.Resolve(path).has_value()) << path;
        EXPECT_FALSE(s.files.WriteText(path, "x")) << path;
        EXPECT_TRUE(log.Contains("points to nothing")) << path;
    }
    EXPECT_FALSE(fs::exists(s.outside / "new.jsonl"));
    EXPECT_FALSE(fs::exists(s.outside / "newdir"));

    struct Case {
        std::string path;
    };
    // Linux allows 255 bytes in one name and 4096 in a path. The first case breaks the name limit,
    // the second both. The log must give the length as the reason and not blame a link.
    for (const Case& c : {Case{std::string(300, 'n')}, Case{"a/" + std::string(5000, 'b')}}) {
        engine::LogCapture log;
        EXPECT_FALSE(s.files.WriteText(c.path, "x"));
        EXPECT_TRUE(log.Contains("too long")) << c.path.size();
        EXPECT_FALSE(log.Contains("symbolic link")) << c.path.size();
    }
}

TEST(Files, WritesAreForTheOwnerOnly) {
    Sandbox s;
    ::umask(022);
    ASSERT_TRUE(s.files.WriteText("deep/er/save.json", "{}"));
    ASSERT_TRUE(s.files.CreateFolder("made"));
    // The mask drops the file type bits that st_mode also carries, leaving the permission bits to
    // compare.
    auto mode = [](const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    };
    // Under umask 022 the usual creation modes 0666 and 0777 would end as 0644 and 0755, so 0600
    // and 0700 have to come from the storage code. Parent folders made on the way are held to the
    // same rule.
    EXPECT_EQ(mode(s.base / "deep/er/save.json"), 0600u);
    EXPECT_EQ(mode(s.base / "deep"), 0700u);
    EXPECT_EQ(mode(s.base / "deep/er"), 0700u);
    EXPECT_EQ(mode(s.base / "made"), 0700u);
    // This static call takes a full path that lies beside the base, and creates the missing parent
    // "fresh" as well.
    ASSERT_TRUE(engine::Files::CreatePrivateFolder((s.dir / "fresh/data").string()));
    EXPECT_EQ(mode(s.dir / "fresh/data"), 0700u);
}

TEST(Files, RemovesTemporariesOfRunsThatAreGoneAndKeepsLiveOnes) {
    Sandbox s;
    pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        // _exit skips the exit handlers and stream flushing of the copied process, so the child
        // prints no buffered test output a second time.
        _exit(0);
    }
    // Reaping is what frees the process id. An unreaped child stays a zombie, and its id would
    // still look alive.
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string live = std::to_string(::getppid()); // the test runner's parent: alive throughout
    ASSERT_TRUE(s.files.WriteText("sub/.notifications.json.tmp-" + dead + "-0", "partial"));
    ASSERT_TRUE(s.files.WriteText(".notifications.json.tmp-" + dead + "-12", "partial"));
    ASSERT_TRUE(s.files.WriteText(".notifications.json.tmp-" + live + "-0", "in flight"));
    ASSERT_TRUE(s.files.WriteText("notes.tmp-" + dead + "-0", "not ours: no leading dot"));
    ASSERT_TRUE(s.files.WriteText(".notifications.json", "kept"));

    // The two removed are the dead child's, one of them in a subfolder, so the search is
    // recursive. The folder "sub" stays although it is now empty.
    EXPECT_EQ(s.files.RemoveStaleTemporaries(), 2);
    const auto listing = s.files.List();
    ASSERT_TRUE(listing.has_value());
    std::vector<std::string> names;
    for (const auto& entry : *listing) {
        names.push_back(entry.path);
    }
    EXPECT_EQ(names, (std::vector<std::string>{".notifications.json", ".notifications.json.tmp-" + live + "-0",
                                               "notes.tmp-" + dead + "-0", "sub"}));
}

TEST(Files, DeleteAndClearReportWhatHappened) {
    Sandbox s;
    EXPECT_FALSE(s.files.Delete("missing.txt"));
    ASSERT_TRUE(s.files.WriteText("queue/a.json", "a"));
    ASSERT_TRUE(s.files.WriteText("queue/deep/b.json", "b"));
    EXPECT_FALSE(s.files.Delete("queue")); // a folder is not a file
    EXPECT_TRUE(s.files.Delete("queue/a.json"));
    EXPECT_FALSE(s.files.Exists("queue/a.json"));
    EXPECT_FALSE(s.files.Delete("queue/a.json"));

    EXPECT_FALSE(s.files.ClearFolder("nothing-here"));
    EXPECT_FALSE(fs::exists(s.base / "nothing-here")); // clearing a missing folder does not create it
    // A link inside the cleared folder goes; what it points to stays.
    fs::create_symlink(s.outside, s.base / "queue" / "link");
    // At this point the folder holds deep/b.json and the link, so clearing has to remove a nested
    // folder as well, while keeping "queue" itself.
    EXPECT_TRUE(s.files.ClearFolder("queue"));
    EXPECT_TRUE(fs::is_directory(s.base / "queue"));
    EXPECT_TRUE(fs::is_empty(s.base / "queue"));
    EXPECT_EQ(ReadRaw(s.outside / "secret.txt"), "keep");

    EXPECT_FALSE(s.files.DeleteFolder("")); // never the base itself
    EXPECT_TRUE(s.files.DeleteFolder("queue"));
    EXPECT_FALSE(s.files.FolderExists("queue"));
}

TEST(Files, ListsRecursivelyWithSizesAndSkipsLinks) {
    Sandbox s;
    ASSERT_TRUE(s.files.WriteText("b.txt", "12345"));
    ASSERT_TRUE(s.files.WriteText("a/c.bin", std::string(1000, 'x')));
    ASSERT_TRUE(s.files.CreateFolder("a/empty"));
    fs::create_symlink(s.outside, s.base / "a" / "link");
    auto listing = s.files.List();
    ASSERT_TRUE(listing.has_value());
    // Stops the test on a wrong count, since the loop below indexes the listing by the expected
    // size. The link is not among the four.
    ASSERT_EQ(listing->size(), 4u);
    const std::vector<std::tuple<std::string, std::uint64_t, bool>> expected = {
        {"a", 0, true}, {"a/c.bin", 1000, false}, {"a/empty", 0, true}, {"b.txt", 5, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*listing)[i].path, std::get<0>(expected[i]));
        EXPECT_EQ((*listing)[i].sizeBytes, std::get<1>(expected[i]));
        EXPECT_EQ((*listing)[i].isFolder, std::get<2>(expected[i]));
    }
    auto sub = s.files.List("a");
    ASSERT_TRUE(sub.has_value());
    // The entries are c.bin and empty: the listed folder itself is not counted, and the link is
    // skipped here too.
    EXPECT_EQ(sub->size(), 2u);
    // A missing folder gives no value, which keeps it apart from an empty listing.
    EXPECT_FALSE(s.files.List("missing").has_value());
}

} // namespace
