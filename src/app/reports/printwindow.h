// The print window: the proof kind with its checks, and the buttons that print the documents.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "appcontext.h"
#include "reports/levels.h"
#include "reports/page.h"
#include "reports/pagewriter.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace orva::app {

class MainWindow;

class PrintWindow : public QWidget {
  Q_OBJECT

 public:
  // A page writer for one print job; the default starts a job on the printer of the last
  // printer dialog. Tests put text writers in here.
  using WriterFactory = std::function<std::unique_ptr<PageWriter>()>;

  PrintWindow(AppContext& context, QWidget* parent = nullptr);

  void setWriterFactory(WriterFactory factory) { makeWriter_ = std::move(factory); }
  const PrintJob& job() const { return job_; }

  // Choosing a proof kind: its checks, the message line and the buttons.
  void chooseLevel(int level);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Document { Title, Components, Heat, Catalog };
  void activated();
  void applyCaptions();
  void printDocument(Document document);
  void printProof();
  // Shows "Fehler ..." of a failed job; true when the job succeeded.
  bool report(const std::optional<std::string>& failure);
  void markOk(QLabel* label);
  std::unique_ptr<PageWriter> defaultWriter();

  AppContext& context_;
  PrintJob job_;
  WriterFactory makeWriter_;
  bool levelChosen_ = false;
  QLabel* nachart_ = nullptr;
  std::array<QRadioButton*, 5> levels_{};
  QPushButton* energie_ = nullptr;
  QPushButton* titel_ = nullptr;
  QPushButton* bauteile_ = nullptr;
  QPushButton* heizwaerme_ = nullptr;
  QPushButton* baukat_ = nullptr;
  QLabel* lblTitel_ = nullptr;
  QLabel* lblBauteile_ = nullptr;
  QLabel* lblHeizwaerme_ = nullptr;
  QLabel* lblBaukat_ = nullptr;
  QLabel* hlz_ = nullptr;
  QLabel* meld_ = nullptr;
};

// Makes the print command of the main window open the print window after the printer dialog.
void registerPrintWindow(MainWindow& window);

}  // namespace orva::app
