#include "engine/prefs_log_owner.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/regular_file.h"

namespace engine::prefs_file {

namespace {

// The store file's header: the format's magic, then at 68 the application id (big-endian).
constexpr size_t kHeaderSize = 100;
constexpr char kDatabaseMagic[] = "SQLite format 3";
constexpr size_t kApplicationIdOffset = 68;

// The write-ahead log's layout, from SQLite's file format: a 32-byte header, then frames of a
// 24-byte header and one page each.
constexpr size_t kLogHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kLogMagicLittleEndian = 0x377f0682;
constexpr uint32_t kLogMagicBigEndian = 0x377f0683;

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t LittleEndian32(const uint8_t* p) {
  return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[0]};
}

// The log's running checksum over `size` bytes (a multiple of 8), in the byte order its magic
// names.
void AddChecksum(const uint8_t* data, size_t size, bool bigEndian, uint32_t& s0, uint32_t& s1) {
  for (size_t i = 0; i + 8 <= size; i += 8) {
    const uint32_t a = bigEndian ? BigEndian32(data + i) : LittleEndian32(data + i);
    const uint32_t b = bigEndian ? BigEndian32(data + i + 4) : LittleEndian32(data + i + 4);
    s0 += a + s1;
    s1 += b + s0;
  }
}

bool ReadAt(int fd, uint8_t* out, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd, out + done, size - done, offset + static_cast<off_t>(done));
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int32_t IdentityInHeader(const std::filesystem::path& storeFile) {
  OpenedFile opened = OpenRegularFile(storeFile, O_RDONLY);
  if (!opened.file) return 0;
  std::array<uint8_t, kHeaderSize> header{};
  if (!ReadAt(opened.file.get(), header.data(), header.size(), 0) ||
      std::memcmp(header.data(), kDatabaseMagic, sizeof kDatabaseMagic) != 0)
    return 0;
  return static_cast<int32_t>(BigEndian32(header.data() + kApplicationIdOffset));
}

LogOwner OwnerOfLog(const std::filesystem::path& storeFile) {
  OpenedFile log = OpenRegularFile(storeFile.string() + "-wal", O_RDONLY);
  if (!log.file) return log.missing ? LogOwner::kNothingToReplay : LogOwner::kCannotTell;
  const int fd = log.file.get();

  std::array<uint8_t, kLogHeaderSize> header{};
  if (!ReadAt(fd, header.data(), header.size(), 0)) return LogOwner::kNothingToReplay;
  const uint32_t magic = BigEndian32(header.data());
  if (magic != kLogMagicLittleEndian && magic != kLogMagicBigEndian)
    return LogOwner::kNothingToReplay;
  const bool bigEndian = magic == kLogMagicBigEndian;
  uint32_t s0 = 0, s1 = 0;
  AddChecksum(header.data(), 24, bigEndian, s0, s1);
  if (s0 != BigEndian32(header.data() + 24) || s1 != BigEndian32(header.data() + 28))
    return LogOwner::kNothingToReplay;  // SQLite ignores a log whose header does not check
  uint32_t pageSize = BigEndian32(header.data() + 8);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
    return LogOwner::kNothingToReplay;

  const int32_t identity = IdentityInHeader(storeFile);
  // Frames count only as far as SQLite would replay them: with the header's salts, an unbroken
  // checksum chain, and up to the last frame that ends a transaction.
  std::vector<uint8_t> frame(kFrameHeaderSize + pageSize);
  bool committed = false, carriesIdentity = false, foreign = false;
  bool transactionCarriesIdentity = false, transactionForeign = false;
  for (off_t offset = kLogHeaderSize;; offset += static_cast<off_t>(frame.size())) {
    if (!ReadAt(fd, frame.data(), frame.size(), offset)) break;
    if (std::memcmp(frame.data() + 8, header.data() + 16, 8) != 0) break;
    AddChecksum(frame.data(), 8, bigEndian, s0, s1);
    AddChecksum(frame.data() + kFrameHeaderSize, pageSize, bigEndian, s0, s1);
    if (s0 != BigEndian32(frame.data() + 16) || s1 != BigEndian32(frame.data() + 20)) break;
    if (BigEndian32(frame.data()) == 1) {
      const uint8_t* page = frame.data() + kFrameHeaderSize;
      const bool ours = std::memcmp(page, kDatabaseMagic, sizeof kDatabaseMagic) == 0 &&
                        static_cast<int32_t>(BigEndian32(page + kApplicationIdOffset)) == identity;
      transactionCarriesIdentity = transactionCarriesIdentity || ours;
      transactionForeign = transactionForeign || !ours;
    }
    if (BigEndian32(frame.data() + 4) != 0) {  // the frame that ends a transaction
      committed = true;
      carriesIdentity = carriesIdentity || transactionCarriesIdentity;
      foreign = foreign || transactionForeign;
      transactionCarriesIdentity = transactionForeign = false;
    }
  }
  if (!committed) return LogOwner::kNothingToReplay;
  if (identity == 0) return LogOwner::kCannotTell;
  return foreign || !carriesIdentity ? LogOwner::kAnotherStore : LogOwner::kThisStore;
}

}  // namespace engine::prefs_file
