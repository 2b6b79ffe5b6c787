// The material catalog files ("Baukat.txt", "Catmat.txt", any "*at.txt").
#pragma once

#include <array>
#include <string>

#include "files/fileerror.h"
#include "model/capacity.h"
#include "model/material.h"
#include "text/bitext.h"

namespace orva {

inline const BiText catalogFileName{"Baukat.txt", "Catmat.txt"};

using Catalog = std::array<Material, materialMax + 1>;

// Reads entries after the five heading lines until the end of the file or a code above 1200;
// entries already in `catalog` and not in the file stay.
FileStatus ReadCatalog(const std::string& path, Catalog& catalog);

// Writes every code with a name, ascending; a failed write leaves an existing file unchanged.
FileStatus WriteCatalog(const std::string& path, const Catalog& catalog);

}  // namespace orva
