#include "kursomat_check/file_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace kursomat::check {
namespace {

// Advice only: memory that does not take it works the same, only slower.
void OfferHugePages([[maybe_unused]] char* bytes, [[maybe_unused]] std::size_t size) {
#ifdef __linux__
    // The size of a huge page on x86-64 and arm64.
    constexpr std::uintptr_t kHugePageBytes = 2 * 1024 * 1024;
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first = (begin + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const std::uintptr_t end = (begin + size) & ~(kHugePageBytes - 1);
    if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
}

// Uninitialised on purpose: the file's bytes are the first to touch it.
std::unique_ptr<char[]> Untouched(std::size_t size) {
    std::unique_ptr<char[]> bytes(new char[std::max<std::size_t>(size, 1)]);
    OfferHugePages(bytes.get(), size);
    return bytes;
}

}  // namespace

FileMemory::FileMemory(std::size_t size) : bytes_(Untouched(size)), size_(size) {}

void FileMemory::Append(std::string_view more) {
    if (more.empty()) return;
    std::unique_ptr<char[]> grown = Untouched(size_ + more.size());
    if (size_ > 0) std::memcpy(grown.get(), bytes_.get(), size_);
    std::memcpy(grown.get() + size_, more.data(), more.size());
    bytes_ = std::move(grown);
    size_ += more.size();
}

}  // namespace kursomat::check
