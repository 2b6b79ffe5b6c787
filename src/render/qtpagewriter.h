// The page writer on a Qt paint device: documents go to a printer or a PDF file.
#pragma once

#include <QFont>
#include <QPainter>

#include "reports/pagewriter.h"

class QPagedPaintDevice;

namespace orva {

// Lays text out in inches from the top left of the printable area. The painter starts on
// construction (for a printer that starts the job) and ends with endDocument or destruction.
class QtPageWriter : public PageWriter {
 public:
  explicit QtPageWriter(QPagedPaintDevice& device);
  ~QtPageWriter() override;
  QtPageWriter(const QtPageWriter&) = delete;
  QtPageWriter& operator=(const QtPageWriter&) = delete;

  // False when the device refused to start, for example a printer that is not there.
  bool isActive() const { return painter_.isActive(); }

  // Shrinks the whole page evenly when `columns` characters of `font` are wider than the
  // printable area, so that no column is cut off at the right edge. Positions, and so the page
  // breaks, stay in the documents' inches.
  void fitWidth(int columns, const PrintFont& font);
  double scale() const { return scale_; }

  void setFont(const PrintFont& font) override;
  void text(const std::string& s) override;
  void column(int n) override;
  void endLine() override;
  void newPage() override;
  void endDocument() override;
  double position() const override { return y_; }
  std::optional<std::string> failure() const override;

 private:
  double columnWidth() const;  // inches

  QPagedPaintDevice& device_;
  QPainter painter_;
  PrintFont font_;
  double x_ = 0;  // inches from the left edge of the printable area
  double y_ = 0;  // inches from the top of the printable area
  bool started_ = false;
  bool finished_ = true;  // false when ending the job failed
  double scale_ = 1;
};

}  // namespace orva
