/*
 * Finds the place in the running executable's import table that holds a named function's address,
 * and keeps another address there while an ImportSwap lives. The constructor saves the old address
 * before overwriting it, and the destructor writes it back. Calls that other modules make through
 * their own import tables are not redirected.
 */
#include "import_swap.h"

#include <cstring>

namespace kursomat::windows::test {
namespace {

// Writes `value` into a slot of the import table, which the loader may have left read-only.
void WriteSlot(void** slot, void* value) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
    *slot = value;
    // The call needs somewhere to store the previous protection; the old value has already been
    // passed by then, so the same variable serves.
    VirtualProtect(slot, sizeof(*slot), protection, &protection);
}

void** FindSlot(const char* module, const char* function) {
    // A null name gives the executable's own base, to which the offsets in its headers are
    // relative.
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* const nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return nullptr;
    for (auto* entry =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry) {
        if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), module) != 0) continue;
        // Both tables run in step, but the loader overwrites the one at FirstThunk with addresses,
        // so the names are read from OriginalFirstThunk where there is one.
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(
            base +
            (entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk));
        auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
            // An import by ordinal carries a number here, not the offset of a name.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* const byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
                return reinterpret_cast<void**>(&addresses->u1.Function);
            }
        }
    }
    return nullptr;
}

}  // namespace

ImportSwap::ImportSwap(const char* module, const char* function, void* replacement)
    : slot_(FindSlot(module, function)) {
    if (slot_ == nullptr) return;
    original_ = *slot_;
    WriteSlot(slot_, replacement);
}

ImportSwap::~ImportSwap() {
    if (slot_ != nullptr) WriteSlot(slot_, original_);
}

}  // namespace kursomat::windows::test
