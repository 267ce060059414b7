#include "engine/store/RecordCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/core/Debugger.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "pocket38 record copy\n";
// A copy is a record; anything far larger is not one of ours.
constexpr size_t kMaxBytes = size_t{64} << 20;

struct CopyState {
    std::filesystem::path file;
    bool lastKept = false;
};

CopyState& State() {
    static CopyState s;
    return s;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// "<name> <decimal>\n" at the front of `rest`, which moves past it.
bool TakeNumber(std::string_view& rest, std::string_view name, int64_t& value) {
    if (rest.substr(0, name.size()) != name || rest.size() <= name.size() + 1 ||
        rest[name.size()] != ' ')
        return false;
    rest.remove_prefix(name.size() + 1);
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc() || end == rest.data() + rest.size() || *end != '\n' || value < 0)
        return false;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()) + 1);
    return true;
}

}  // namespace

void RecordCopy::SetFile(const std::filesystem::path& file) {
    State().file = file;
    State().lastKept = false;
}

const std::filesystem::path& RecordCopy::File() {
    return State().file;
}

bool RecordCopy::LastWriteKept() {
    return State().lastKept;
}

bool RecordCopy::Write(std::string_view text, int64_t save, std::string_view journal) {
    auto& s = State();
    s.lastKept = false;
    if (s.file.empty()) return false;
    std::filesystem::path temp = s.file;
    temp += ".new";
    // A copy without a journal has the form the first copies had.
    std::string head = std::string(kMagic) + "save " + std::to_string(save) + "\n";
    if (!journal.empty())
        head += "journal " + std::to_string(journal.size()) + "\n" + std::string(journal) + "\n";
    head += "length " + std::to_string(text.size()) + "\n";
    // Never through a link planted in the folder.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAll(fd, head) && WriteAll(fd, text) && fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0 && close(fd) != 0) ok = false;
    if (ok && rename(temp.c_str(), s.file.c_str()) != 0) ok = false;
    if (!ok) {
        Debugger::LogError("record copy: " + s.file.string() +
                           " not written: " + std::strerror(errno ? errno : error));
        unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = open(s.file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)fsync(dir);
        close(dir);
    }
    s.lastKept = true;
    return true;
}

std::optional<RecordCopy::Copy> RecordCopy::Read() {
    const auto& file = State().file;
    if (file.empty()) return std::nullopt;
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT)
            Debugger::LogError("record copy: " + file.string() +
                               " does not open: " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat st {};
    std::string bytes;
    bool ok =
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= kMaxBytes;
    if (ok) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ok = done == bytes.size();
    }
    close(fd);
    std::string_view rest(bytes);
    Copy copy;
    int64_t length = 0;
    ok = ok && rest.substr(0, kMagic.size()) == kMagic;
    if (ok) rest.remove_prefix(kMagic.size());
    ok = ok && TakeNumber(rest, "save", copy.save);
    int64_t journalLength = 0;
    if (ok && rest.starts_with("journal ")) {
        ok = TakeNumber(rest, "journal", journalLength) &&
             static_cast<size_t>(journalLength) < rest.size() &&
             rest[static_cast<size_t>(journalLength)] == '\n';
        if (ok) {
            copy.journal.assign(rest.substr(0, static_cast<size_t>(journalLength)));
            rest.remove_prefix(static_cast<size_t>(journalLength) + 1);
        }
    }
    ok = ok && TakeNumber(rest, "length", length) && static_cast<size_t>(length) == rest.size();
    if (!ok) {
        Debugger::LogError("record copy: " + file.string() + " is damaged; it is not used");
        return std::nullopt;
    }
    copy.text.assign(rest);
    return copy;
}

}  // namespace engine
