#include "pack/pack_file_reader.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>

#include "pack/command_file.h"
#include "pack/pack_bytes.h"

namespace kursomat {
namespace {

constexpr std::u16string_view kIdOpen = u"<pack id=\"";
constexpr unsigned char kRightQuoteByte = 148;

// Whether the bytes read so far hold the first pack id whole: the first "<pack id=\"" and the
// next "\">" after it, read as the decoded text reads them. The bytes grow between calls and are
// searched only once.
class PackIdEnd {
public:
    explicit PackIdEnd(const SingleByteCodePage& codePage)
        : codePage_(codePage), rightQuote_(codePage.CharOf(kRightQuoteByte)) {}

    bool FoundIn(std::string_view bytes) {
        if (!valueFrom_) FindOpening(bytes);
        if (valueFrom_) found_ = FindClosing(bytes);
        return found_;
    }
    bool Found() const { return found_; }

private:
    char16_t CharOf(char byte) const {
        const char16_t c = codePage_.CharOf(static_cast<unsigned char>(byte));
        return c == rightQuote_ ? u'"' : c;
    }

    void FindOpening(std::string_view bytes) {
        const std::size_t length = kIdOpen.size();
        while (from_ + length <= bytes.size()) {
            const void* const at =
                std::memchr(bytes.data() + from_, '<', bytes.size() - from_ - length + 1);
            if (at == nullptr) break;
            from_ = static_cast<std::size_t>(static_cast<const char*>(at) - bytes.data());
            if (OpeningAt(bytes, from_)) {
                valueFrom_ = from_ + length;
                return;
            }
            ++from_;
        }
        // A marker cut by the end of the bytes is looked at again with the next block.
        if (bytes.size() >= length) from_ = std::max(from_, bytes.size() - length + 1);
    }

    bool OpeningAt(std::string_view bytes, std::size_t at) const {
        for (std::size_t i = 0; i < kIdOpen.size(); ++i) {
            if (CharOf(bytes[at + i]) != kIdOpen[i]) return false;
        }
        return true;
    }

    bool FindClosing(std::string_view bytes) {
        std::size_t& at = closeFrom_;
        if (at < *valueFrom_) at = *valueFrom_;
        for (; at + 1 < bytes.size(); ++at) {
            if (CharOf(bytes[at]) == u'"' && CharOf(bytes[at + 1]) == u'>') return true;
        }
        return false;
    }

    const SingleByteCodePage& codePage_;
    const char16_t rightQuote_;
    std::size_t from_ = 0;
    std::optional<std::size_t> valueFrom_;
    std::size_t closeFrom_ = 0;
    bool found_ = false;
};

PackFileReading Read(std::optional<std::string> bytes) {
    if (!bytes) return {PackFileReading::Outcome::Unreadable, {}};
    return {PackFileReading::Outcome::Read, std::move(*bytes)};
}

}  // namespace

PackFileReading ReadPackFile(FileSystem& files, const std::filesystem::path& folder,
                             const SingleByteCodePage& codePage,
                             std::optional<std::int32_t> knownId) {
    const std::filesystem::path path = folder / std::filesystem::path(kPackFileName);
    if (files.CreateEmptyIfMissing(path)) return {PackFileReading::Outcome::WasMissing, {}};
    // A file too large for memory is one more file that cannot be read: the program goes on.
    try {
        if (knownId) {
            PackIdEnd idEnd(codePage);
            std::optional<std::string> start = files.ReadFileStart(
                path, [&idEnd](std::string_view bytes) { return idEnd.FoundIn(bytes); });
            // Without a whole id the start is the whole file.
            if (!start || !idEnd.Found()) return Read(std::move(start));
            if (ReadPackIdOfBytes(*start, codePage) == knownId) {
                return {PackFileReading::Outcome::KnownId, {}};
            }
        }
        return Read(files.ReadWholeFile(path));
    } catch (const std::bad_alloc&) {
        return {PackFileReading::Outcome::Unreadable, {}};
    } catch (const std::length_error&) {
        return {PackFileReading::Outcome::Unreadable, {}};
    }
}

}  // namespace kursomat
