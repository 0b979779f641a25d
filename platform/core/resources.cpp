// Module resources: tables registered at start-up, searched newest first.
#include "platform/resources.h"

#include <strings.h>

#include <vector>

namespace platform {
namespace {

struct Table {
    // Borrowed, not copied: the entries must stay alive until ClearResources.
    const ResourceEntry* entries;
    int32_t count;
};

std::vector<Table>& Tables() {
    // Made on first use, so a static initialiser in another file can register before main.
    static std::vector<Table> tables;
    return tables;
}

}  // namespace

void RegisterResources(const ResourceEntry* entries, int32_t count) {
    if (entries == nullptr || count <= 0) return;
    Tables().push_back({entries, count});
}

bool FindResource(const char* name, const char* type, const uint8_t** data, uint32_t* size) {
    // Cleared before any check, so a miss leaves null and 0; either output may be null.
    if (data != nullptr) *data = nullptr;
    if (size != nullptr) *size = 0;
    if (name == nullptr || type == nullptr) return false;
    const auto& tables = Tables();
    // Walking backwards lets a later table override an earlier one's entry of the same name and
    // type; within a table the first match wins, ignoring case.
    for (auto t = tables.rbegin(); t != tables.rend(); ++t) {
        for (int32_t i = 0; i < t->count; ++i) {
            const ResourceEntry& e = t->entries[i];
            if (e.name == nullptr || e.type == nullptr) continue;
            if (strcasecmp(e.name, name) != 0 || strcasecmp(e.type, type) != 0) continue;
            if (data != nullptr) *data = e.data;
            if (size != nullptr) *size = e.size;
            return true;
        }
    }
    return false;
}

void ClearResources() { Tables().clear(); }

}  // namespace platform
