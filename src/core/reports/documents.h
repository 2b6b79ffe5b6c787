// The proof documents of the print window. Each call prints one copy on the page writer and
// ends it as its document says: a new page within a proof, else the end of the print job.
#pragma once

#include <optional>
#include <string>

#include "model/program.h"
#include "reports/page.h"
#include "reports/pagewriter.h"

namespace orva {

// nullopt when the copy was printed; else "Fehler " and the description of the failure, after
// which the document stopped.
using PrintFailure = std::optional<std::string>;

// Document 1: title page and the summary of the job's level. Runs the envelope computation at
// level 1, so it writes the envelope results into the project as a recompute would.
PrintFailure PrintTitleDocument(ProgramState& state, PrintJob& job, PageWriter& writer);
// Document 2.
PrintFailure PrintComponentProtocol(const ProgramState& state, PrintJob& job, PageWriter& writer);
// Document 3.
PrintFailure PrintHeatProtocol(const ProgramState& state, PrintJob& job, PageWriter& writer);
// The material catalog, pages 1, 2, 3 ...
PrintFailure PrintCatalog(const ProgramState& state, PrintJob& job, PageWriter& writer);
// One copy of the proof as one print job: the title document, the component protocol and from
// level 2 on the heat protocol. A failing document does not keep the next one from printing;
// the first failure is returned.
PrintFailure PrintProof(ProgramState& state, PrintJob& job, PageWriter& writer);

// The floor areas of the zones from the volume rows; at level 1 without the buffer zones. Part
// of the heat protocol and, at level 1, of the title document.
void PrintZoneAreaDetails(Page& page);

// The sections of the title document that follow the summary of levels 2 to 4.
void PrintSystemSections(Page& page, const std::array<float, componentMax + 1>& isol);

// Empty lines before each signature line, from the normal lines left below the declaration.
int SignatureSpacing(double linesLeft);

// Thickness in cm of the insulating layers of every component (a conductivity between 0 and
// 0.1 W/mK in one of the two sections).
std::array<float, componentMax + 1> InsulationThickness(const ProjectData& data);

}  // namespace orva
