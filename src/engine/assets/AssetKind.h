// What makes a type an asset: where its files are, and how one is decoded.
//
//     struct Level {
//         static constexpr AssetKind kAssetKind{".level.json", "Levels"};
//         static std::shared_ptr<Level> Load(const AssetFile& file);    // throws; a reflected record needs none
//     };
#pragma once

#include "engine/core/DataDocument.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

struct AssetKind {
    std::string_view extension; ///< What follows the address in the file's name. Empty for an asset that is a folder.
    std::string_view folder;    ///< If not empty, where else to look when nothing is at the address itself.
};

/// The file that an address has led to.
struct AssetFile {
    std::string address; ///< As it was asked for, without the part.
    std::string part;    ///< What stood in square brackets after it, as in "Sheet[name]"; mostly empty.
    std::string name;    ///< The path inside the content folder, for messages.
    std::filesystem::path path;

    std::string ReadBytes() const;
    DataDocument ReadDocument() const;
};

template <class T>
concept Asset = requires { T::kAssetKind.extension; };

} // namespace Engine
