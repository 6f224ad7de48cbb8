// The program's side of the printing module: finding it. Only QLibrary here,
// so that the program itself never links the printing libraries.
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "gui/printing/print_module.h"

namespace ostrel {

void* ResolvePrintModule(const char* symbol) {
  const QDir here(QCoreApplication::applicationDirPath());
  for (const QString& dir : {here.path(), here.filePath(QStringLiteral(OSTREL_PRINT_MODULE_DIR))}) {
    QLibrary module(QDir(dir).filePath(QLatin1String(kPrintModuleName)));
    if (QFunctionPointer f = module.resolve(symbol)) return reinterpret_cast<void*>(f);
  }
  return nullptr;
}

}  // namespace ostrel
