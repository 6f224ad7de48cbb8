#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace ostrel {

// One bookmark: its title, the page (from 0) and the height on that page, in
// points from the page's top, that it opens at; level 1 for a section, 2 for
// a part of it.
struct PdfBookmark {
  QString title;
  int page = 0;
  double top = 0;
  int level = 1;
};

// The document information that Qt's PDF writer does not set.
struct PdfInfo {
  QString title, author, subject, keywords;
};

// The PDF `pdf` with an outline of `bookmarks` (shown when the file opens)
// and `info` in its document information; `error` says why when it cannot be
// read or written, and the result is then empty.
QByteArray WithOutline(const QByteArray& pdf, const std::vector<PdfBookmark>& bookmarks,
                       const PdfInfo& info, QString* error = nullptr);

}  // namespace ostrel
