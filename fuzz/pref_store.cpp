// Any bytes as prefs.db: the store opens, either on the file's rows or on what it salvages
// from them after moving the file aside, and takes a write and a transaction; or it refuses the
// file as one it cannot use at all, which its contract allows. A crash, a leak, undefined
// behaviour or a lost write is a finding. The store's lines on stderr are muted.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

fs::path& Dir() {
    static fs::path dir;
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where the machine has it: every input is a file written and opened.
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "bt-fuzz-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    Dir() = pattern;
    // A stream without a buffer drops what is written to it.
    std::cerr.rdbuf(nullptr);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(Dir(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Dir())) fs::remove_all(entry.path(), ignored);
    {
        std::ofstream file(Dir() / "prefs.db", std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::unique_ptr<bt::PrefStore> store;
    try {
        store = bt::PrefStore::Open(Dir());
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const auto& [key, value] : store->All()) (void)store->HasKey(key);
    store->SetInt("FuzzProbe", 1);
    {
        bt::PrefStore::Transaction action(*store);
        store->SetInt("FuzzAction", 2);
        store->DeleteKey("FuzzProbe");
    }
    store->Save();
    if (store->GetInt("FuzzAction") != 2 || store->HasKey("FuzzProbe")) std::abort();
    return 0;
}
