#pragma once

#include "engine/assets/Assets.h"

/// JSON documents that state only their differences from the one that their "Extends" member names.
namespace engine {

/// Objects merge member by member, null removes a member, and any other value replaces the inherited one.
void MergeDocument(Json& inherited, const Json& changes);

/// The document merged over its ancestors, which are read from "<folder><name>.json".
Json ExtendDocument(std::string_view folder, const Json& document);

Json ReadExtendedDocument(std::string_view folder, std::string_view name);

}  // namespace engine
