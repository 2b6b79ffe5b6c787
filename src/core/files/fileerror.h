// Errors of the file readers and writers, with their descriptions in both languages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/bitext.h"

namespace orva {

// Thrown inside a reader or writer only; every public reader catches it and returns it.
struct FileError {
  BiText description;
};

// nullopt when the file was read or written completely.
using FileStatus = std::optional<BiText>;

namespace fileErrors {
inline const BiText notFound{"Datei nicht gefunden", "Fichier introuvable"};
inline const BiText pastEnd{"Einlesen hinter Dateiende",
                            "Tentative de lecture après la fin du fichier"};
inline const BiText typeMismatch{"Typen unverträglich", "Incompatibilité de type"};
inline const BiText overflow{"Überlauf", "Dépassement de capacité"};
inline const BiText outOfRange{"Index außerhalb des gültigen Bereichs",
                               "L'indice n'appartient pas à la sélection"};
inline const BiText pathNotFound{"Pfad nicht gefunden", "Chemin d'accès introuvable"};
inline const BiText accessDenied{"Zugriff verweigert", "Permission refusée"};
inline const BiText accessError{"Fehler beim Zugriff auf Pfad/Datei",
                                "Erreur d'accès au chemin/fichier"};
inline const BiText diskFull{"Datenträger voll", "Disque plein"};
}  // namespace fileErrors

// The prefixes of file error messages; start-up, catalogs and help files write "Oeffnen".
inline const std::string openErrorPrefix = "Fehler beim Öffnen von ";
inline const std::string openErrorPrefixAscii = "Fehler beim Oeffnen von ";
inline const std::string saveErrorPrefix = "Fehler beim Speichern von ";

// prefix + path + ": " + description.
std::string FileErrorMessage(const std::string& prefix, const std::string& path,
                             const BiText& description, std::int16_t language);

}  // namespace orva
