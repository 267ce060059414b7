#pragma once
// One game per data folder: an exclusive lock on "<folder>/pocket38.lock" for the life of the
// process. Two games on one folder would overwrite each other's record, so a second one must
// stop before it writes anything (its log included). The system releases the lock when the
// process ends however it ends, so a killed game never blocks the next launch.
//
// The holder writes its process id into the file, for the message a second launch gives.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "pocket38.lock";

    enum class Outcome {
        Held,         // this process holds the folder
        HeldByOther,  // another process holds it: do not touch the folder
        Unlockable,   // no lock file can be made (a read-only folder): nothing can be written
                      // there either, so the game may run
    };

    // Creates `folder` if needed and takes the lock without waiting. `message` says what
    // happened when the outcome is not Held (for HeldByOther, the text to show the player).
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                   Outcome& outcome, std::string& message);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
