// The proof of the print window's button "Drucken Nachweis": its documents as one print job.
#include "reports/documents.h"

namespace orva {

PrintFailure PrintProof(ProgramState& state, PrintJob& job, PageWriter& writer) {
  job.Batch = true;
  PrintFailure first = PrintTitleDocument(state, job, writer);
  PrintFailure next = PrintComponentProtocol(state, job, writer);
  if (!first) first = next;
  if (job.Level > 1) {
    next = PrintHeatProtocol(state, job, writer);
    if (!first) first = next;
  }
  job.Batch = false;
  return first;
}

}  // namespace orva
