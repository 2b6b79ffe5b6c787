// print: the documents of the print window without windows, to PDF or to plain text.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "commands.h"
#include "files/fileerror.h"
#include "files/settingsfile.h"
#include "reports/documents.h"
#include "reports/levels.h"
#include "reports/textpagewriter.h"
#include "session.h"
#include "shell/startup.h"
#include "text/utf8.h"

#ifdef ORVA_CLI_PDF
#include <QGuiApplication>
#include <QPdfWriter>

#include "qtpagewriter.h"
#endif

namespace orva::cli {

namespace {

// Both sides are compared in upper case, so "out.pdf" and "OUT.Pdf" match the ".PDF" that callers
// pass. The size test is strict, so a path that is only the extension, such as ".pdf", does not
// count.
bool endsWith(const std::string& path, const std::string& extension) {
  const std::string upper = UpperCase(path);
  return upper.size() > extension.size() &&
         upper.compare(upper.size() - extension.size(), extension.size(), extension) == 0;
}

// Local time in the form DD.MM.YYYY HH:MM, which is 16 characters, so the 32-byte buffer always
// holds it.
std::string stampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
  return text;
}

// Each document's own printer returns its failure. The final nullopt is reached only by a value
// outside the enum.
PrintFailure printDocument(ProgramState& state, PrintJob& job, PrintDocument document,
                           PageWriter& writer) {
  switch (document) {
    case PrintDocument::Title:
      return PrintTitleDocument(state, job, writer);
    case PrintDocument::Components:
      return PrintComponentProtocol(state, job, writer);
    case PrintDocument::Heat:
      return PrintHeatProtocol(state, job, writer);
    case PrintDocument::Catalog:
      return PrintCatalog(state, job, writer);
    case PrintDocument::Proof:
      return PrintProof(state, job, writer);
  }
  return std::nullopt;
}

// What the print window enables for the document at the chosen level.
bool enabled(const LevelCheck& check, PrintDocument document) {
  // Title and Proof share one switch of the level check.
  switch (document) {
    case PrintDocument::Title:
    case PrintDocument::Proof:
      return check.cmdTitel;
    case PrintDocument::Components:
      return check.cmdBauteile;
    case PrintDocument::Heat:
      return check.cmdHeizwaerme;
    case PrintDocument::Catalog:
      return check.cmdBaukat;
  }
  return false;
}

// Writes next to the target and renames, as the PDF.
PrintFailure writeText(const std::string& text, const std::string& out) {
  // The text goes to OUT.part first and is renamed only if the stream is still good after close.
  // On any failure the part file is removed. The message is German whatever the chosen language
  // is.
  const std::string temporary = out + ".part";
  std::ofstream file(temporary, std::ios::binary);
  file << text;
  file.close();
  std::error_code ec;
  if (file) std::filesystem::rename(temporary, out, ec);
  if (!file || ec) {
    std::filesystem::remove(temporary, ec);
    return saveErrorPrefix + out + ": Datei kann nicht geschrieben werden";
  }
  return std::nullopt;
}

#ifdef ORVA_CLI_PDF
// Writes next to the target and renames, so that a failed print leaves no half file behind.
PrintFailure writePdf(ProgramState& state, PrintJob& job, PrintDocument document,
                      const std::string& out) {
  // The offscreen platform lets the PDF be painted without a display, unless the caller has
  // already chosen a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's own notes (runtime folder, painter) are no message of this tool; failures are reported
  // below in its own words.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // QGuiApplication needs an argc and argv that live as long as it does; the name sits in a
  // writable array because argv holds char*.
  int argc = 1;
  char name[] = "orva-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const std::string temporary = out + ".part";
  PrintFailure failure;
  {
    // The inner scope ends the PDF writer and the page writer before the file's size is read and
    // the file is renamed.
    QPdfWriter pdf(QString::fromStdString(temporary));
    // 1200 dpi on A4 with 10 mm margins on every side.
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setTitle(QString::fromStdString(state.data.project.ShortName));
    pdf.setCreator(QString::fromStdString(state.ProgramTag));
    QtPageWriter writer(pdf);
    // If the page writer already reports a failure, nothing is printed, and its text is given
    // after the target's path.
    if (auto refused = writer.failure()) {
      failure = saveErrorPrefix + out + ": " + *refused;
    } else {
      // The page width is fitted to the job's columns in the normal font before the first line is
      // printed.
      writer.fitWidth(DocumentColumns(job), NormalFont(state.settings));
      failure = printDocument(state, job, document, writer);
      writer.endDocument();
    }
  }
  std::error_code ec;
  // A file of zero bytes counts as a failure even when printing reported none. If the size cannot
  // be read, ec is set and the part file is removed too.
  if (failure || std::filesystem::file_size(temporary, ec) == 0 || ec) {
    std::filesystem::remove(temporary, ec);
    return failure ? failure : PrintFailure(saveErrorPrefix + out + ": PDF leer");
  }
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return saveErrorPrefix + out + ": " + ec.message();
  }
  return std::nullopt;
}
#endif

}  // namespace

// Exit codes: exitUsage for a target that is neither .pdf nor .txt, or for a PDF in a build
// without a renderer. exitFailure for open, settings or print errors. exitCheckFailed when the
// level blocks the document. Otherwise exitOk.
int Print(const PrintRequest& request, const Options& options) {
  const bool pdf = endsWith(request.out, ".PDF");
  if (!pdf && !endsWith(request.out, ".TXT")) {
    std::cerr << "orva-cli: print writes OUT.pdf or OUT.txt\n";
    return exitUsage;
  }
#ifndef ORVA_CLI_PDF
  if (pdf) {
    std::cerr << "orva-cli: this build has no PDF renderer; write OUT.txt\n";
    return exitUsage;
  }
#endif
  const auto state = openProject(request.in, options);
  if (!state) return exitFailure;
  state->ArtVorhabenList = artVorhabenList;
  const std::string settingsPath =
      (std::filesystem::path(state->programFolder) / settingsFileName).string();
  std::int16_t settingsLanguage = 0;
  // The settings come from the program folder, not from the project's folder; a read error stops
  // the print before any page.
  if (FileStatus error = ReadSettings(settingsPath, state->settings, settingsLanguage)) {
    std::cerr << FileErrorMessage(openErrorPrefix, settingsPath, *error, options.language) << "\n";
    return exitFailure;
  }

  state->app.Copies = 1;
  // An empty stamp from the command line means the current local time.
  PrintJob job = OpenPrintJob(*state, request.stamp.empty() ? stampNow() : request.stamp);
  // Without a requested level, no check is made and every document prints. With one, DocWord is
  // set only for a clean check above level 0, and a blocked document prints the check's message,
  // or a German fallback, on stdout.
  if (request.level) {
    const LevelCheck check = CheckLevel(*state, *request.level);
    job.Level = std::int16_t(*request.level);
    if (check.clean() && *request.level > 0) job.DocWord = state->text(check.docWord);
    if (!enabled(check, request.document)) {
      const std::string& message = state->text(check.message);
      std::cout << (message.empty() ? std::string("Dokument bei dieser Nachweisart gesperrt")
                                    : message)
                << "\n";
      return exitCheckFailed;
    }
  }

  PrintFailure failure;
  // pdf can be true here only in a build with the PDF renderer; otherwise Print has already
  // returned.
  if (pdf) {
#ifdef ORVA_CLI_PDF
    failure = writePdf(*state, job, request.document, request.out);
#endif
  } else {
    TextPageWriter writer;
    failure = printDocument(*state, job, request.document, writer);
    // The text file is written only after the whole document has printed without failure.
    if (!failure) failure = writeText(PagesText(writer), request.out);
  }
  if (failure) {
    std::cerr << *failure << "\n";
    return exitFailure;
  }
  return exitOk;
}

}  // namespace orva::cli
