// SPDX-License-Identifier: GPL-3.0-or-later
// Names that lead to something other than a regular file. Character
// devices and named pipes take the bytes through and stay what they are;
// folders, sockets and block devices are refused, the reason naming them.
// Device nodes are made in a tmpfs of a mount namespace of the test's own,
// never taken from the system's /dev.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "test_documents.h"
#include "tests/support/child_process.h"
#include "tests/support/reachable_path.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The span borrows the string's storage, so the string must outlive it. A temporary, as in
// AsBytes("new") passed straight to a call, lives until the full statement ends, which is long
// enough there.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// More than one write of a small buffer, less than a pipe holds: a writer
// into a pipe whose reader is already there neither waits nor loses a byte.
std::string PipeLoad() {
    std::string text(20000, '\0');
    // The 23 letters 'a' to 'w' repeat with a period that does not divide the 4096 bytes Reader
    // takes at a time: byte 4096 is 'c' (4096 % 23 = 2), not 'a'. A lost, doubled or swapped block
    // therefore changes the text and fails the comparison.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 23);
    return text;
}

// Looks at the name itself through lstat, so a symbolic link is reported as a link and not as what
// it leads to. Gives 0, which is none of the S_IF kinds the tests expect, when the name cannot be
// examined.
mode_t KindOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// The reading end of a pipe, opened before anything writes, without
// waiting; what it received is read once the writer has closed.
class Reader {
public:
    // Takes over the descriptor and closes it at the end. A failed open may be passed in as -1:
    // the tests ask IsOpen before they rely on it.
    explicit Reader(int fd) : fd_(fd) {}
    // Two copies would close the same descriptor twice, the second time perhaps one that has since
    // been given to something else.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool IsOpen() const { return fd_ >= 0; }
    // Takes the bytes out of the pipe, so a second call does not return them again. The loop ends
    // at end of file, once no writer is left, or at an error; on a non-blocking descriptor an
    // empty pipe that still has a writer is such an error, so a forgotten writing end gives a
    // short text and not a hang.
    std::string Received() const {
        std::string text;
        char chunk[4096];
        ssize_t n = 0;
        while ((n = ::read(fd_, chunk, sizeof chunk)) > 0) text.append(chunk, n);
        return text;
    }

private:
    int fd_;
};

// With O_NONBLOCK, opening the reading end returns at once though there is no writer yet; without
// it, this single thread would wait here for a writer it has still to start. O_CLOEXEC keeps the
// end out of the programs the tests run.
std::unique_ptr<Reader> ReaderOf(const std::string& fifo) {
    return std::make_unique<Reader>(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

// A unix socket bound in the folder, which leaves its node there.
bool BindSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path has to fit with its terminating zero, so a length equal to the size of the array is
    // already too long.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Binding is what makes the node. Closing the descriptor afterwards does not remove the name,
    // so nothing listens there but the folder still has a socket in it.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

const std::string CliProgram = testing::ReachablePath(KELVO_CLI_PROGRAM);

// Holds is the text stored in the link: a relative one is resolved from the link's own folder, an
// absolute one leads out of it, as to the device nodes below.
struct Link {
    std::string Name;
    std::string Holds;
};

// The order of the links does not matter, since a link may be made before what it leads to:
// "link.kvd" is made while "middle.kvd" is still missing. A name already taken makes
// create_symlink throw.
void MakeLinks(const testing::TempFolder& folder, const std::vector<Link>& links) {
    for (const Link& link : links) fs::create_symlink(link.Holds, folder.File(link.Name));
}

// Compares the stored text as well, so a link that was replaced by another one pointing elsewhere
// is noticed, not just one overwritten by a regular file.
void ExpectLinksKept(const testing::TempFolder& folder, const std::vector<Link>& links,
                     const std::string& label) {
    for (const Link& link : links) {
        const std::string path = folder.File(link.Name);
        EXPECT_TRUE(fs::is_symlink(path)) << label << ": " << link.Name;
        // read_symlink throws on anything but a link; the guard lets the remaining links still be
        // checked after a failure.
        if (fs::is_symlink(path)) {
            EXPECT_EQ(fs::read_symlink(path).string(), link.Holds) << label;
        }
    }
}

TEST(WriteFileAtomically, writing_to_a_named_pipe_passes_the_bytes_through_and_keeps_the_pipe) {
    struct Case {
        const char* Name;
        std::vector<Link> Links;
        const char* Written;
    };
    const std::vector<Case> cases = {
        {"the pipe itself", {}, "pipe.kvd"},
        {"a link to the pipe", {{"link.kvd", "pipe.kvd"}}, "link.kvd"},
        {"a link to a link to the pipe",
         {{"link.kvd", "middle.kvd"}, {"middle.kvd", "pipe.kvd"}},
         "link.kvd"},
    };
    const std::string load = PipeLoad();
    for (const Case& c : cases) {
        testing::TempFolder folder;
        ASSERT_EQ(::mkfifo(folder.File("pipe.kvd").c_str(), 0600), 0);
        MakeLinks(folder, c.Links);
        // Taken once the pipe and the links are in place, so that the comparison at the end shows
        // both a temporary file left behind and an entry that went missing.
        const std::vector<std::string> entries = folder.Entries();
        // The reader must be there before the write: opening a named pipe for writing waits for a
        // reader, or fails without one if opened non-blocking.
        const auto reader = ReaderOf(folder.File("pipe.kvd"));
        ASSERT_TRUE(reader->IsOpen());

        const Result<void> result =
            files::WriteFileAtomically(folder.File(c.Written), AsBytes(load));

        EXPECT_TRUE(result.Ok()) << c.Name << ": " << result.Error().Text;
        EXPECT_EQ(reader->Received(), load) << c.Name;
        EXPECT_EQ(KindOf(folder.File("pipe.kvd")), S_IFIFO) << c.Name;
        ExpectLinksKept(folder, c.Links, c.Name);
        EXPECT_EQ(folder.Entries(), entries) << c.Name << ": a file was left or made";
    }
}

// /dev/stdout is such a link: its text leads to /proc/self/fd/1, whose own
// text ("pipe:[1234]") is no path. Followed by hand it would lead nowhere.
TEST(WriteFileAtomically, a_link_through_proc_to_a_pipe_descriptor_writes_into_that_pipe) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    // Owns the reading end from here on. The writing end stays a plain descriptor, closed by hand
    // on both the skipping and the normal path.
    const Reader reader(ends[0]);
    const std::string descriptor = "/proc/self/fd/" + std::to_string(ends[1]);
    if (!fs::exists(descriptor)) {
        ::close(ends[1]);
        GTEST_SKIP() << "no /proc/self/fd here";
    }
    testing::TempFolder folder;
    fs::create_symlink(descriptor, folder.File("stdout.kvd"));
    const std::string load = PipeLoad();

    // The test's own writing end is closed straight after the write, before Received is called, so
    // that reading finishes with end of file.
    const Result<void> result =
        files::WriteFileAtomically(folder.File("stdout.kvd"), AsBytes(load));
    ::close(ends[1]);

    EXPECT_TRUE(result.Ok()) << result.Error().Text;
    EXPECT_EQ(reader.Received(), load);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"stdout.kvd"});
}

TEST(WriteFileAtomically, a_folder_or_a_socket_is_refused_by_what_it_is_and_left_as_it_was) {
    struct Case {
        const char* Name;
        std::vector<Link> Links;
        const char* Written;
        const char* Error;
    };
    // The folder and the socket are made for each case, whichever is written to, so both are
    // checked for being untouched. A link is expected to give the same reason as what it leads to.
    const std::vector<Case> cases = {
        {"a folder", {}, "folder.kvd", "Is a directory"},
        {"a link to a folder", {{"link.kvd", "folder.kvd"}}, "link.kvd", "Is a directory"},
        {"a socket", {}, "socket.kvd", "Is a socket, not a regular file"},
        {"a link to a socket",
         {{"link.kvd", "socket.kvd"}},
         "link.kvd",
         "Is a socket, not a regular file"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        fs::create_directory(folder.File("folder.kvd"));
        ASSERT_TRUE(BindSocket(folder.File("socket.kvd")));
        MakeLinks(folder, c.Links);
        const std::vector<std::string> entries = folder.Entries();

        const Result<void> result =
            files::WriteFileAtomically(folder.File(c.Written), AsBytes("new"));

        EXPECT_FALSE(result.Ok()) << c.Name;
        EXPECT_EQ(result.Error().Text, c.Error) << c.Name;
        EXPECT_EQ(KindOf(folder.File("folder.kvd")), S_IFDIR) << c.Name;
        EXPECT_EQ(KindOf(folder.File("socket.kvd")), S_IFSOCK) << c.Name;
        ExpectLinksKept(folder, c.Links, c.Name);
        EXPECT_EQ(folder.Entries(), entries) << c.Name;
    }
}

// Both ways of reading are held to the same answer. The pipe has no writer, so a plain blocking
// open of it would wait forever: a check of the kind that came too late would show as a hang, not
// as a wrong text.
TEST(ReadFile, says_that_a_pipe_a_folder_or_a_socket_is_not_a_regular_file) {
    testing::TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.File("pipe.kvt").c_str(), 0600), 0);
    fs::create_directory(folder.File("folder.kvt"));
    ASSERT_TRUE(BindSocket(folder.File("socket.kvt")));
    fs::create_symlink("pipe.kvt", folder.File("link.kvt"));
    struct Case {
        const char* Name;
        const char* Error;
    };
    const Case cases[] = {
        {"pipe.kvt", "Is a named pipe, not a regular file"},
        {"link.kvt", "Is a named pipe, not a regular file"},
        {"folder.kvt", "Is a directory"},
        {"socket.kvt", "Is a socket, not a regular file"},
    };
    for (const Case& c : cases) {
        const Result<files::Bytes> head = files::ReadFile(folder.File(c.Name), 16);
        EXPECT_FALSE(head.Ok()) << c.Name;
        EXPECT_EQ(head.Error().Text, c.Error) << c.Name;
        const Result<files::Bytes> whole = files::ReadWholeFile(folder.File(c.Name), 1024);
        EXPECT_FALSE(whole.Ok()) << c.Name;
        EXPECT_EQ(whole.Error().Text, c.Error) << c.Name;
    }
}

// The file made first is the reference for what the pipe receives, so converting the same input
// twice must give the same bytes. The pipe is emptied after RunChild has returned, hence the
// output has to fit in what a pipe holds.
TEST(CliWrites, convert_into_a_named_pipe_passes_the_same_bytes_as_into_a_file) {
    testing::TempFolder folder;
    const std::string input = folder.File("season.kvt");
    ASSERT_EQ(testing::RunChild({CliProgram, "new", input}).ExitCode, 0);
    ASSERT_EQ(testing::RunChild({CliProgram, "convert", input, folder.File("file.kvd")}).ExitCode,
              0);
    ASSERT_EQ(::mkfifo(folder.File("pipe.kvd").c_str(), 0600), 0);
    const auto reader = ReaderOf(folder.File("pipe.kvd"));
    ASSERT_TRUE(reader->IsOpen());

    const testing::ChildResult run =
        testing::RunChild({CliProgram, "convert", input, folder.File("pipe.kvd")});

    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(reader->Received(), testing::ReadBytes(folder.File("file.kvd")));
    EXPECT_EQ(KindOf(folder.File("pipe.kvd")), S_IFIFO);
}

// As `kelvo-cli convert a.kvt /dev/stdout | ...` does, with a link of its
// own to the descriptor, since the name must end in .kvd.
TEST(CliWrites, convert_into_its_own_standard_output_through_proc_reaches_the_pipe) {
    if (!fs::exists("/proc/self/fd/1")) GTEST_SKIP() << "no /proc/self/fd here";
    testing::TempFolder folder;
    const std::string input = folder.File("season.kvt");
    ASSERT_EQ(testing::RunChild({CliProgram, "new", input}).ExitCode, 0);
    ASSERT_EQ(testing::RunChild({CliProgram, "convert", input, folder.File("file.kvd")}).ExitCode,
              0);
    // /proc/self is resolved by the process that opens the link, so in the child this leads to the
    // child's standard output and not to the test's.
    fs::create_symlink("/proc/self/fd/1", folder.File("stdout.kvd"));
    ASSERT_EQ(::mkfifo(folder.File("out").c_str(), 0600), 0);
    const auto reader = ReaderOf(folder.File("out"));
    ASSERT_TRUE(reader->IsOpen());
    testing::ChildConditions conditions;
    conditions.StandardOutputFile = folder.File("out");

    const testing::ChildResult run =
        testing::RunChild({CliProgram, "convert", input, folder.File("stdout.kvd")}, conditions);

    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Anything else the program printed to its standard output would land in the same pipe and
    // make this comparison fail.
    EXPECT_EQ(reader->Received(), testing::ReadBytes(folder.File("file.kvd")));
    EXPECT_TRUE(fs::is_symlink(folder.File("stdout.kvd")));
}

// Device nodes in a tmpfs that only this process's mount namespace sees:
// the test process leaves the system's namespace for one of its own (the
// rest of the file system looks the same from there), so that what is made
// here never shows anywhere else and goes with the process.
class PrivateNodes {
public:
    // Each stage that fails leaves its reason in unavailable_ and stops, so the fixture can skip
    // its tests. The process stays in the new namespace even after this object is gone.
    explicit PrivateNodes(const std::string& folder) : folder_(folder) {
        if (::geteuid() != 0) {
            unavailable_ = "device nodes can be made only by root";
            return;
        }
        // Programs started later inherit this namespace, which is how the command line program can
        // reach the nodes too.
        if (::unshare(CLONE_NEWNS) != 0) {
            unavailable_ = std::string("no mount namespace of its own: ") + std::strerror(errno);
            return;
        }
        // A new namespace starts with the propagation settings of the old one, so with shared
        // mounts the tmpfs would appear in the system's namespace as well. Making the whole tree
        // private has to come first; the || chain keeps that order and stops at the first failure.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            !fs::create_directory(folder_) ||
            ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "mode=0755") != 0) {
            unavailable_ = std::string("no private tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    PrivateNodes(const PrivateNodes&) = delete;
    PrivateNodes& operator=(const PrivateNodes&) = delete;
    ~PrivateNodes() {
        // MNT_DETACH takes the mount out of the tree at once, even if something still uses it.
        // This has to happen before the folder that holds the mount point is deleted.
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }

    // Why there are no nodes here; empty when there are.
    const std::string& Unavailable() const { return unavailable_; }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    // The major number is fixed at 1, that of the Linux memory devices, so a caller picks the
    // device by its minor number and by kind, S_IFCHR or S_IFBLK.
    bool Make(const std::string& name, mode_t kind, unsigned minor, mode_t permissions = 0666) {
        const std::string path = Path(name);
        // mknod takes the umask off the permissions; the tests set them.
        return ::mknod(path.c_str(), kind | permissions, ::makedev(1, minor)) == 0 &&
               ::chmod(path.c_str(), permissions) == 0;
    }
    // st_rdev is the device the node stands for, unlike st_dev, the file system it lies on. A node
    // that is missing gives 0, which equals none of the expected numbers.
    dev_t DeviceOf(const std::string& name) const {
        struct stat info {};
        return ::lstat(Path(name).c_str(), &info) == 0 ? info.st_rdev : 0;
    }

private:
    std::string folder_;
    std::string unavailable_;
    bool mounted_ = false;
};

// Minor numbers under major 1. Null and zero both accept and discard what is written; full fails
// each write with ENOSPC, which gives the tests a write error without filling a disk.
constexpr unsigned NullMinor = 3;
constexpr unsigned ZeroMinor = 5;
constexpr unsigned FullMinor = 7;

class DeviceNodes : public ::testing::Test {
protected:
    void SetUp() override {
        nodes_ = std::make_unique<PrivateNodes>(scratch_.File("nodes"));
        // A skip in SetUp also skips the test's body, so the tests may use the nodes without
        // asking again whether they exist.
        if (!nodes_->Unavailable().empty()) GTEST_SKIP() << nodes_->Unavailable();
        ASSERT_TRUE(nodes_->Make("null", S_IFCHR, NullMinor));
        ASSERT_TRUE(nodes_->Make("zero", S_IFCHR, ZeroMinor));
        ASSERT_TRUE(nodes_->Make("full", S_IFCHR, FullMinor));
        // Same device as "zero", but with no write bits. Root ordinarily gets past permission bits
        // when opening, so the refusal expected for this node puts the bits themselves to the
        // test.
        ASSERT_TRUE(nodes_->Make("protected", S_IFCHR, ZeroMinor, 0444));
    }

    // A node can be lost in three ways, each checked: replaced by another kind of file, replaced
    // by a different device, or joined by a stray file. The list of names is exact, so a test that
    // makes a further node cannot call this.
    void ExpectNodesKept(const std::string& label) const {
        for (const auto& [name, minor] : {std::pair{"null", NullMinor},
                                          {"zero", ZeroMinor},
                                          {"full", FullMinor},
                                          {"protected", ZeroMinor}}) {
            EXPECT_EQ(KindOf(nodes_->Path(name)), S_IFCHR) << label << ": " << name;
            EXPECT_EQ(nodes_->DeviceOf(name), ::makedev(1, minor)) << label << ": " << name;
        }
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(nodes_->Path("")))
            entries.push_back(entry.path().filename().string());
        // The order in which a directory is iterated is unspecified.
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (std::vector<std::string>{"full", "null", "protected", "zero"}))
            << label;
    }

    // The order of these members matters: they are destroyed in reverse, so nodes_ unmounts its
    // tmpfs before scratch_, which holds the mount point, goes away. Links have a folder of their
    // own so that it can be checked for being empty.
    testing::TempFolder scratch_;
    testing::TempFolder links_;
    std::unique_ptr<PrivateNodes> nodes_;
};

TEST_F(DeviceNodes, a_character_device_takes_the_bytes_through_and_stays_a_node) {
    struct Case {
        const char* Name;
        std::vector<Link> Links;
        std::string Written;
        const char* Error;  // empty: the write succeeds
    };
    const std::vector<Case> cases = {
        {"a null device", {}, nodes_->Path("null"), ""},
        {"a link to a zero device",
         {{"link.kvd", nodes_->Path("zero")}},
         links_.File("link.kvd"),
         ""},
        {"a full device", {}, nodes_->Path("full"), "No space left on device"},
        {"a link to a link to a full device",
         {{"link.kvd", "middle.kvd"}, {"middle.kvd", nodes_->Path("full")}},
         links_.File("link.kvd"),
         "No space left on device"},
        {"a device without write bits", {}, nodes_->Path("protected"), "Permission denied"},
    };
    for (const Case& c : cases) {
        MakeLinks(links_, c.Links);

        const Result<void> result = files::WriteFileAtomically(c.Written, AsBytes("new"));

        EXPECT_EQ(result.Ok(), *c.Error == '\0') << c.Name;
        // The error is asked for only when there is one; a success counts as the empty text that
        // such cases carry in Error.
        EXPECT_EQ(result.Ok() ? std::string() : result.Error().Text, c.Error) << c.Name;
        ExpectNodesKept(c.Name);
        ExpectLinksKept(links_, c.Links, c.Name);
        // Removes the links, not the nodes they lead to. The next case may use "link.kvd" again,
        // and the emptiness check after this then sees nothing but files the write itself left.
        for (const Link& link : c.Links) fs::remove(links_.File(link.Name));
        EXPECT_TRUE(links_.Entries().empty()) << c.Name << ": a file was left or made";
    }
}

TEST_F(DeviceNodes, a_block_device_is_refused_unopened_and_a_character_device_is_not_read) {
    // Opening it would be refused: a loop device is not there to be opened.
    ASSERT_TRUE(nodes_->Make("block", S_IFBLK, 0));
    const Result<void> written = files::WriteFileAtomically(nodes_->Path("block"), AsBytes("new"));
    EXPECT_FALSE(written.Ok());
    EXPECT_EQ(written.Error().Text, "Is a block device, not a regular file");
    EXPECT_EQ(KindOf(nodes_->Path("block")), S_IFBLK);

    // A zero device yields bytes without end, so it has to be refused for its kind and not read
    // until it finishes.
    const Result<files::Bytes> read = files::ReadWholeFile(nodes_->Path("zero"), 1024);
    EXPECT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().Text, "Is a character device, not a regular file");
}

TEST_F(DeviceNodes, kelvo_cli_new_into_a_link_to_a_node_writes_through_it_and_keeps_the_node) {
    struct Case {
        const char* Node;
        int ExitCode;
        const char* Error;
    };
    const Case cases[] = {
        {"zero", 0, ""},
        {"full", 1, ": No space left on device\n"},
    };
    for (const Case& c : cases) {
        const std::string link = links_.File("season.kvd");
        fs::create_symlink(nodes_->Path(c.Node), link);

        const testing::ChildResult run = testing::RunChild({CliProgram, "new", link});

        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Node << ": " << run.Err;
        // The message starts with the link as it was given on the command line, not with the node
        // it leads to. For "full" the whole output is the link's path followed by ": No space left
        // on device" and a line end.
        EXPECT_EQ(run.Err, *c.Error == '\0' ? std::string() : link + c.Error) << c.Node;
        EXPECT_TRUE(fs::is_symlink(link)) << c.Node;
        ExpectNodesKept(c.Node);
        fs::remove(link);
    }
}

}  // namespace
}  // namespace kelvo
