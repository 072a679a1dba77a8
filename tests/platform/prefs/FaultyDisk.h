/*
 * Puts a wrapper around SQLite's default file system, forwarding calls to it but able to refuse
 * changes from a chosen one on. The constructor registers the wrapper as the default; from then on
 * Open gives each file the method table kMethods, whose calls pass to the real file held behind
 * the wrapper's own handle. Writes and truncates first ask Allowed, which counts them and turns
 * the disk dead when the armed number is reached; syncs and deletes are not counted but fail once
 * it is dead. The counters are static and shared, so only one may live at a time, and connections
 * opened on it must be closed before it goes.
 */
#pragma once

#include <sqlite3.h>

#include <stdexcept>

namespace bt {

// SQLite's default file system, counting the writes that change a file (write, truncate) and,
// once armed, refusing the chosen one and every change after it: to the file it is as if the
// game had been killed just before that write. Reads go on working. While one lives it is
// SQLite's default, so every store opened meanwhile runs on it.
class FaultyDisk {
  public:
    FaultyDisk() {
        // Looked up before the wrapper is registered, so that this finds the real file system and
        // not the wrapper itself.
        real_ = sqlite3_vfs_find(nullptr);
        if (real_ == nullptr) throw std::runtime_error("no default SQLite file system");
        // The copy takes over every other entry, such as the clock and path handling, so only
        // opening and deleting need replacing.
        vfs_ = *real_;
        vfs_.zName = "faulty";
        // SQLite allocates this many bytes for each file handle: the wrapper's File first, then
        // the room the real file system asks for its own.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = Open;
        vfs_.xDelete = Delete;
        vfs_.pNext = nullptr;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // SQLite holds the address of vfs_, which dies with this object, so it is taken off the list
    // before the real default is put back.
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Refuses the n-th change from now (1 the next one) and all after it; 0 refuses none.
    void FailFrom(long n) {
        // Counts on from the changes already made: after 5, FailFrom(1) stores 6, and the next
        // change raises writes_ to 6 and is refused.
        failFrom_ = n > 0 ? writes_ + n : 0;
        dead_ = false;
    }
    // Changes made since the disk was made.
    [[nodiscard]] long writes() const { return writes_; }
    [[nodiscard]] bool dead() const { return dead_; }

  private:
    // The base must come first, because SQLite sees the handle as a plain sqlite3_file; the real
    // handle starts right behind the struct.
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* Wrapped(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Wrapped(file)->real(); }

    // Whether the next change may reach the file.
    static bool Allowed() {
        // Once dead, nothing more is counted, and only FailFrom brings the disk back.
        if (dead_) return false;
        ++writes_;
        if (failFrom_ > 0 && writes_ >= failFrom_) dead_ = true;
        return !dead_;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        sqlite3_file* real = Wrapped(file)->real();
        const int rc = real_->xOpen(real_, name, real, flags, outFlags);
        // SQLite closes a handle only if its methods are set, so a failed open that left the real
        // handle without methods must leave this one without them too.
        file->pMethods = real->pMethods != nullptr ? &kMethods : nullptr;
        return rc;
    }
    // Deleting a rollback journal is what commits a transaction in that mode, so a dead disk has
    // to refuse it as well.
    static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
        if (dead_) return SQLITE_IOERR_DELETE;
        return real_->xDelete(real_, name, syncDir);
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        if (!Allowed()) return SQLITE_IOERR_WRITE;
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (!Allowed()) return SQLITE_IOERR_TRUNCATE;
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    // Must fail once dead, or SQLite could take a commit for one that reached the disk.
    static int Sync(sqlite3_file* f, int flags) {
        if (dead_) return SQLITE_IOERR_FSYNC;
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) {
        return Real(f)->pMethods->xUnlock(Real(f), level);
    }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    // The shared memory calls serve the index of SQLite's write-ahead log; they pass straight
    // through and do not count as changes.
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
        return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
    }

    // The entries are positional and must keep the order of SQLite's struct; version 3 tells it
    // that the shared memory and fetch methods are there.
    static constexpr sqlite3_io_methods kMethods = {3,
                                                    Close,
                                                    Read,
                                                    Write,
                                                    Truncate,
                                                    Sync,
                                                    FileSize,
                                                    Lock,
                                                    Unlock,
                                                    CheckReservedLock,
                                                    FileControl,
                                                    SectorSize,
                                                    DeviceCharacteristics,
                                                    ShmMap,
                                                    ShmLock,
                                                    ShmBarrier,
                                                    ShmUnmap,
                                                    Fetch,
                                                    Unfetch};

    // Static because SQLite calls back through plain function pointers that know nothing of a
    // FaultyDisk object.
    static inline sqlite3_vfs* real_ = nullptr;
    static inline long writes_ = 0;
    static inline long failFrom_ = 0;
    static inline bool dead_ = false;
    sqlite3_vfs vfs_{};
};

}  // namespace bt
