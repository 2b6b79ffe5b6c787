// Errors of the file readers and writers, with their descriptions in both languages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "text/bitext.h"

namespace orva {

// Thrown inside a reader or writer only; every public reader catches it and returns it.
struct FileError {
  explicit FileError(BiText what, int where = 0, std::string inSection = {})
      : description(std::move(what)), line(where), section(std::move(inSection)) {}
  BiText description;
  int line;             // where reading stopped, from 1; 0 when the file was not being read
  std::string section;  // the section title of the file there, "" when it has none
};

// Readers and writers are checked by what went wrong; where is shown to the user.
inline bool operator==(const FileError& error, const BiText& description) {
  return error.description == description;
}

// nullopt when the file was read or written completely.
using FileStatus = std::optional<FileError>;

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
inline const BiText ioError{"Ein-/Ausgabefehler des Datenträgers",
                            "Erreur d'entrée/sortie du support"};
inline const BiText isDirectory{"Ordner statt Datei", "Dossier au lieu d'un fichier"};
inline const BiText isDevice{"Gerät statt Datei", "Périphérique au lieu d'un fichier"};
inline const BiText notAFile{"Keine gewöhnliche Datei", "Pas un fichier ordinaire"};
inline const BiText tooLarge{"Datei zu groß (über 64 MB)",
                             "Fichier trop volumineux (plus de 64 Mo)"};
inline const BiText readOnly{"Datei ist schreibgeschützt", "Fichier protégé en écriture"};
inline const BiText readOnlyMedium{"Datenträger ist schreibgeschützt",
                                   "Support protégé en écriture"};
inline const BiText nameTooLong{"Dateiname zu lang", "Nom de fichier trop long"};
inline const BiText tooManyLinks{"Zu viele symbolische Verknüpfungen", "Trop de liens symboliques"};
inline const BiText newerVersion{
    "Die Datei wurde von einer neueren Programmversion geschrieben",
    "Le fichier a été écrit par une version plus récente du programme"};
}  // namespace fileErrors

// The prefixes of file error messages; start-up, catalogs and help files write "Oeffnen".
inline const std::string openErrorPrefix = "Fehler beim Öffnen von ";
inline const std::string openErrorPrefixAscii = "Fehler beim Oeffnen von ";
inline const std::string saveErrorPrefix = "Fehler beim Speichern von ";

// The system's description of an errno value from opening, reading or writing a file.
BiText DescribeErrno(int error);

// prefix + path + ": " + description.
std::string FileErrorMessage(const std::string& prefix, const std::string& path,
                             const BiText& description, std::int16_t language);
// The same, followed by where reading stopped: " (Zeile 12, Abschnitt BAUTEILE)".
std::string FileErrorMessage(const std::string& prefix, const std::string& path,
                             const FileError& error, std::int16_t language);
// Only where reading stopped, as FileErrorMessage appends it; "" when it is not known.
std::string FileErrorPosition(const FileError& error, std::int16_t language);

}  // namespace orva
