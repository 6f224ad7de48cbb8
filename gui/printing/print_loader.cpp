// The program's side of the printing module: finding it. Only QLibrary here,
// so that the program itself never links the printing libraries.
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "gui/printing/print_module.h"

namespace ostrel {

namespace {

// The module next to the program, else where the installation puts it;
// loaded once and kept for the rest of the run, as its functions are.
QLibrary* PrintModule() {
  static QLibrary* const module = []() -> QLibrary* {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& dir :
         {here.path(), here.filePath(QStringLiteral(OSTREL_PRINT_MODULE_DIR))}) {
      auto* library = new QLibrary(QDir(dir).filePath(QLatin1String(kPrintModuleName)));
      if (library->load()) return library;
      delete library;
    }
    return nullptr;
  }();
  return module;
}

}  // namespace

void* ResolvePrintModule(const char* symbol) {
  QLibrary* module = PrintModule();
  return module ? reinterpret_cast<void*>(module->resolve(symbol)) : nullptr;
}

}  // namespace ostrel
