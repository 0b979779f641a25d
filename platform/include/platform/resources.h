#pragma once
// Module resources: data built into the executable, found by name and type.
#include <cstdint>

namespace platform {

struct ResourceEntry {
    const char* name;
    const char* type;
    const uint8_t* data;
    uint32_t size;
};

// Adds a table of resources (the entries must stay valid for the whole run).
// A later table's entry of the same name and type takes precedence.
void RegisterResources(const ResourceEntry* entries, int32_t count);

// Finds a resource by name and type (both compared without regard to case).
// False and *data null, *size 0 when there is none.
bool FindResource(const char* name, const char* type, const uint8_t** data, uint32_t* size);

// Forgets every registered table (for tests).
void ClearResources();

}  // namespace platform
