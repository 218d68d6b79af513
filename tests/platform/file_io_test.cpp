/*
 * Checks that the transfer loops move exact byte counts when the system calls under them are cut
 * short. Two tests join a thread and the main thread by a small pipe and keep sending SIGUSR1 to
 * the thread, so that its calls are interrupted or return early, then compare what arrived with a
 * known pattern. The signal handler must be in place before the first signal is sent, so the guard
 * object is created first. The last test uses a plain file to check transfers at an offset and the
 * path in an error.
 */
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/read_file.h"
#include "platform/system_error.h"
#include "temporary_directory.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace tesmo {

namespace {

// The handler has nothing to do, but it must exist: the default action of SIGUSR1 ends the
// process, and an ignored signal would not interrupt a call.
void ignoreSignal(int) {}

// While it lives, SIGUSR1 interrupts a blocked read or write (no automatic restart), so
// that the loops see both EINTR and calls that return after part of the transfer.
class InterruptingSignal {
public:
    InterruptingSignal() {
        struct sigaction action {};
        action.sa_handler = ignoreSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(SIGUSR1, &action, &m_previous);
    }
    // The handling of a signal belongs to the whole process, so the earlier one is put back for
    // the tests that follow.
    ~InterruptingSignal() { ::sigaction(SIGUSR1, &m_previous, nullptr); }
    // A copy would restore the earlier handler a second time, perhaps while the first object still
    // needs its own.
    InterruptingSignal(const InterruptingSignal&) = delete;
    InterruptingSignal& operator=(const InterruptingSignal&) = delete;

private:
    struct sigaction m_previous {};
};

// A pipe with the smallest buffer, so that a large transfer needs many calls.
struct Pipe {
    Pipe() {
        int fds[2];
        // On failure fds is left unset, so the throw has to come before the descriptors take
        // ownership of it.
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            throwSystemError("pipe2");
        }
        readEnd.reset(fds[0]);
        writeEnd.reset(fds[1]);
        ::fcntl(writeEnd.get(), F_SETPIPE_SZ, 4096);
    }
    FileDescriptor readEnd;
    FileDescriptor writeEnd;
};

// Makes bytes whose place can be told from their value. i * 7 alone repeats after 256 bytes, so a
// lost block of that length would go unseen; i / 251 shifts the later rounds. Byte 0 is 0, and
// byte 256 is (1792 + 1) & 0xFF = 1.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

} // namespace

TEST(FileIO, WriteAllDeliversEveryByteThroughInterruptedAndShortWrites) {
    const InterruptingSignal interrupting;
    Pipe pipe;
    // 2 << 20 is 2 MiB, 512 times the 4096 bytes asked for as the pipe's buffer.
    const std::string sent = pattern(2 << 20);
    std::atomic<bool> done = false;
    // An exception that left the thread's function would end the process, so it is carried out
    // here and looked at after the join.
    std::exception_ptr failure;
    std::thread writer([&] {
        try {
            writeAll(pipe.writeEnd.get(), sent, "pipe");
        } catch (...) {
            failure = std::current_exception();
        }
        // The reading loop ends when read returns 0, which needs the write end closed, also after
        // a failed write.
        pipe.writeEnd.reset();
        done = true;
    });
    const pthread_t writerThread = writer.native_handle();
    std::string received;
    char buffer[1000];
    for (;;) {
        if (!done) {
            ::pthread_kill(writerThread, SIGUSR1);
        }
        const ssize_t count = ::read(pipe.readEnd.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        ASSERT_GE(count, 0);
        if (count == 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
    writer.join();
    EXPECT_FALSE(failure);
    // The strings are compared outside EXPECT_EQ so that a mismatch prints two sizes and not
    // megabytes of bytes.
    EXPECT_TRUE(received == sent) << received.size() << " of " << sent.size() << " bytes";
}

TEST(FileIO, ReadAllFillsTheBufferThroughInterruptedAndShortReads) {
    const InterruptingSignal interrupting;
    Pipe pipe;
    const std::string sent = pattern(300'000);
    std::string first(200'000, '\0');
    std::string rest(200'000, '\0');
    std::size_t firstCount = 0;
    std::size_t restCount = 0;
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::thread reader([&] {
        try {
            // Of the 300,000 bytes the first call must take 200,000 and stop at its full buffer;
            // the second gets the other 100,000 and ends with the stream, half its buffer unused.
            firstCount = readAll(pipe.readEnd.get(), first.data(), first.size(), "pipe");
            restCount = readAll(pipe.readEnd.get(), rest.data(), rest.size(), "pipe");
        } catch (...) {
            failure = std::current_exception();
        }
        // This is set after a failure too, or the signalling loop below would never end.
        done = true;
    });
    // Small pieces with a signal to the reader between them.
    for (std::size_t at = 0; at < sent.size(); at += 1000) {
        ::pthread_kill(reader.native_handle(), SIGUSR1);
        writeAll(pipe.writeEnd.get(), std::string_view(sent).substr(at, 1000), "pipe");
    }
    // Without this close the second readAll would go on waiting to fill its buffer.
    pipe.writeEnd.reset();
    while (!done) {
        ::pthread_kill(reader.native_handle(), SIGUSR1);
        std::this_thread::yield();
    }
    reader.join();
    ASSERT_FALSE(failure);
    // A full buffer before the end; fewer bytes only where the stream ended.
    EXPECT_EQ(firstCount, first.size());
    EXPECT_EQ(restCount, sent.size() - first.size());
    EXPECT_TRUE(first + rest.substr(0, restCount) == sent);
}

TEST(FileIO, OffsetTransfersLeaveTheFilePositionAndErrorsNameThePath) {
    const test::TemporaryDirectory directory;
    const std::filesystem::path path = directory / "file";
    test::writeFile(path, "0123456789");
    const FileDescriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(file.valid());

    // Offset 4 turns the content into "0123ab6789". Four bytes from offset 3 are then "3ab6", and
    // from offset 8 just two bytes are left before the end.
    writeAll(file.get(), "ab", 2, path, 4);
    char middle[4];
    EXPECT_EQ(readAll(file.get(), middle, sizeof middle, path, 3), 4u);
    EXPECT_EQ(std::string(middle, 4), "3ab6");
    EXPECT_EQ(readAll(file.get(), middle, sizeof middle, path, 8), 2u);
    // Moving by 0 from the current place changes nothing and reports the position, which is still
    // the start after one write and two reads.
    EXPECT_EQ(::lseek(file.get(), 0, SEEK_CUR), 0);
    EXPECT_EQ(readAtMost(file.get(), 100, path), "0123ab6789");

    // The file itself may be written; the descriptor's mode makes the write fail with EBADF.
    const FileDescriptor readOnly(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    try {
        writeAll(readOnly.get(), "x", path);
        ADD_FAILURE() << "a write to a read-only descriptor succeeded";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.path1(), path);
        EXPECT_EQ(error.code(), std::errc::bad_file_descriptor);
    }
}

} // namespace tesmo
