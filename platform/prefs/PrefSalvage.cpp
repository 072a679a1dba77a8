/*
 * Recovers preference rows straight from raw bytes, without calling SQLite. Rows loads the file
 * and its -wal into memory, settles on a page size and maps page numbers to views of those two
 * buffers, a log frame replacing the file's page of the same number. ScanPage then offers offsets
 * to ReadCell, which decodes lengths and types and lets Value accept or refuse the result. A
 * refusal travels back as nullopt, so a wrong guess costs one byte of progress, not the page.
 */
#include "platform/prefs/PrefSalvage.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bt {
namespace {

using Bytes = std::string_view;

constexpr size_t kFileHeader = 100;
constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr size_t kLongestKey = 256;

// A file that cannot be opened reads as empty, so a missing log simply adds no pages.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Checks no bounds: the caller must know that at + width lies inside bytes. More than 4 bytes
// would not fit the result, which is why Value joins two halves for a double.
uint32_t BigEndian(Bytes bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// SQLite's page size field: a power of two from 512 to 65536 (1 stands for 65536).
std::optional<size_t> PageSize(uint32_t field) {
    const size_t size = field == 1 ? 65536 : field;
    if (size < 512 || size > 65536 || !std::has_single_bit(size)) return std::nullopt;
    return size;
}

// Moves `at` past what it read. Seven bits come from each byte while the high bit is set: 0x81
// 0x00 gives 1 * 128 + 0 = 128. A ninth byte gives all eight bits, filling 64.
std::optional<uint64_t> Varint(Bytes bytes, size_t& at) {
    uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) return std::nullopt;
        const auto byte = static_cast<uint8_t>(bytes[at++]);
        if (i == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

// Bytes that a column of this serial type takes; none for the reserved types.
std::optional<size_t> BodySize(uint64_t type) {
    // Types 8 and 9 take no bytes because the type itself is the value, 0 or 1.
    static constexpr size_t kFixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(kFixed)) return kFixed[type];
    if (type >= 12) return static_cast<size_t>((type - 12) / 2);
    return std::nullopt;
}

std::optional<int64_t> Integer(uint64_t type, Bytes body) {
    if (type == 8) return 0;
    if (type == 9) return 1;
    if (type < 1 || type > 6) return std::nullopt;
    // The first byte carries the sign, the rest are unsigned: 0xFF 0x38 gives -1 * 256 + 56 =
    // -200.
    int64_t value = static_cast<int8_t>(body[0]);
    for (size_t i = 1; i < body.size(); ++i) value = value * 256 + static_cast<uint8_t>(body[i]);
    return value;
}

// Weeds out chance matches in arbitrary bytes. Bytes from 0x80 up pass, so UTF-8 keys survive.
bool PlausibleKey(Bytes key) {
    if (key.empty() || key.size() > kLongestKey) return false;
    for (const char c : key)
        if (static_cast<uint8_t>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

// The value of a record (key, kind, value) exactly as the store writes it; none otherwise.
std::optional<PrefValue> Value(int64_t kind, uint64_t type, Bytes body) {
    switch (kind) {
        case 0:
            if (const auto number = Integer(type, body);
                number && *number >= INT32_MIN && *number <= INT32_MAX)
                return static_cast<int32_t>(*number);
            return std::nullopt;
        case 1:
            if (type == 7) {
                const auto bits =
                    static_cast<uint64_t>(BigEndian(body, 0, 4)) << 32 | BigEndian(body, 4, 4);
                return static_cast<float>(std::bit_cast<double>(bits));
            }
            return std::nullopt;
        case 2:
            if (type >= 13 && type % 2 == 1) return std::string(body);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// A cell of an index leaf that starts at `at` (its payload size, then the record); gives where
// it ends.
std::optional<size_t> ReadCell(Bytes page, size_t at, std::string& key, PrefValue& value) {
    // For types 21, 8 and 2 the header takes 4 bytes and the columns 4, 0 and 2, so the payload
    // must be exactly 10. key and value are set only once every check has passed.
    const auto payload = Varint(page, at);
    if (!payload || *payload > page.size() - at) return std::nullopt;
    const Bytes record = page.substr(at, *payload);
    size_t read = 0;
    const auto header = Varint(record, read);
    if (!header || *header > record.size()) return std::nullopt;
    uint64_t types[3];
    for (uint64_t& type : types) {
        const auto next = Varint(record, read);
        if (!next || read > *header) return std::nullopt;
        type = *next;
    }
    if (read != *header) return std::nullopt;
    size_t body = *header;
    Bytes columns[3];
    for (int i = 0; i < 3; ++i) {
        const auto size = BodySize(types[i]);
        if (!size || *size > record.size() - body) return std::nullopt;
        columns[i] = record.substr(body, *size);
        body += *size;
    }
    if (body != record.size() || types[0] < 13 || types[0] % 2 == 0) return std::nullopt;
    const auto kind = Integer(types[1], columns[1]);
    if (!kind || !PlausibleKey(columns[0])) return std::nullopt;
    auto found = Value(*kind, types[2], columns[2]);
    if (!found) return std::nullopt;
    key = columns[0];
    value = std::move(*found);
    return at + *payload;
}

// Tries a cell at every byte, so that a damaged page header or cell index hides nothing.
void ScanPage(Bytes page, PrefStore::Map& values) {
    // The shortest acceptable cell has five size and type bytes and a one-byte key, so stopping
    // short of the last four bytes loses nothing.
    for (size_t at = 0; at + 4 < page.size();) {
        std::string key;
        PrefValue value;
        const auto end = ReadCell(page, at, key, value);
        if (!end) {
            ++at;
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(value));
        at = *end;
    }
}

}  // namespace

void PrefSalvage::Rows(const std::filesystem::path& file, PrefStore::Map& values) {
    const std::string main = ReadAll(file);
    const std::string log = ReadAll(file.string() + "-wal");
    std::optional<size_t> pageSize;
    if (main.size() >= kFileHeader) pageSize = PageSize(BigEndian(main, 16, 2));
    if (!pageSize && log.size() >= kLogHeader) pageSize = PageSize(BigEndian(log, 8, 4));
    // With neither header usable, a size is still needed: the loops below advance by it.
    if (!pageSize) pageSize = 4096;
    // The newest copy of each page wins: the log's frames come after the file's pages.
    std::map<uint32_t, Bytes> pages;
    // substr on a string_view gives another view into main; on the string itself it would give a
    // temporary, and the map would be left with dangling views.
    const Bytes fileBytes = main;
    for (size_t at = 0; at < fileBytes.size(); at += *pageSize)
        pages[static_cast<uint32_t>(at / *pageSize + 1)] = fileBytes.substr(at, *pageSize);
    const Bytes logBytes = log;
    for (size_t at = kLogHeader; at + kFrameHeader + *pageSize <= logBytes.size();
         at += kFrameHeader + *pageSize) {
        pages[BigEndian(logBytes, at, 4)] = logBytes.substr(at + kFrameHeader, *pageSize);
    }
    for (const auto& [number, page] : pages) {
        // The first page opens with the file header; its cells are the schema's.
        ScanPage(number == 1 ? page.substr(std::min(kFileHeader, page.size())) : page, values);
    }
}

}  // namespace bt
