// The proof of the print window's button "Drucken Nachweis": its documents as one print job.
#include "reports/documents.h"

namespace orva {

PrintFailure PrintProof(ProgramState& state, PrintJob& job, PageWriter& writer) {
  job.Batch = true;
  PrintFailure first = PrintTitleDocument(state, job, writer);
  const bool heatFollows = job.Level > 1;
  // The component protocol keeps the job open only for a heat protocol after it. Before a proof
  // kind is chosen (level 0) none follows, and an open job would end on an empty sheet.
  if (!heatFollows) job.Batch = false;
  PrintFailure next = PrintComponentProtocol(state, job, writer);
  if (!first) first = next;
  if (heatFollows) {
    next = PrintHeatProtocol(state, job, writer);
    if (!first) first = next;
  }
  job.Batch = false;
  return first;
}

}  // namespace orva
