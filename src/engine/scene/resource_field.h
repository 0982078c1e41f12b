#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/resources.h"

namespace engine {

/// A shared resource as a field: its `Path()`, or null. One that was made in code has no path, and clones lose it.
template <class T>
void TransferResource(const Field& field, std::shared_ptr<const T>& resource) {
    std::string path = resource && !field.Reading() ? resource->Path() : "";
    if (!field.IsNull()) Transfer(field, path);
    if (!field.Reading()) return;
    try {
        resource = path.empty() ? nullptr : Resources::Load<T>(path);
    } catch (const Error& error) {
        field.Fail(error.what());
    }
}

}  // namespace engine
