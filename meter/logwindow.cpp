#include "meter/logwindow.h"

#include <utility>

#include "files/calllog.h"
#include "meter/logentry.h"
#include "resources/ResourceIds.h"

logwindow::logwindow(IWindow* owner)
    : IFrameWindow(ID_LOGWINDOW, desktopWindow(), owner), title(this) {
  setIcon(PTR_PROGRAM);
  setupTitle();
  container = new ICnrCtl(ID_LOGCONTAINER, this, this, IRectangle());
  setupColumns();
  setClient(container);
  container->setFocus();
  container->show();
  showModally();
}

logwindow::~logwindow() {
  delete container;
}

void logwindow::setupTitle() {
  title.setText("Detail Modus");
}

void logwindow::setupColumns() {
  container->setSingleSelection();
  dateColumn = new IContainerColumn(&logentry::date);
  beginColumn = new IContainerColumn(&logentry::beginTime);
  endColumn = new IContainerColumn(&logentry::endTime);
  durationColumn = new IContainerColumn(&logentry::durationSeconds);
  unitsColumn = new IContainerColumn(&logentry::unitsAndCost);
  zoneColumn = new IContainerColumn(&logentry::zone);

  const std::pair<IContainerColumn*, const char*> headings[] = {
      {dateColumn, "Datum"},     {beginColumn, "Begin"},     {endColumn, "Ende"},
      {durationColumn, "Dauer"}, {unitsColumn, "Einheiten"}, {zoneColumn, "Zone"},
  };
  for (const auto& [column, heading] : headings) {
    column->setHeadingText(heading);
  }
  // The last column has no line at its right edge.
  for (const auto& [column, heading] : headings) {
    column->showSeparators(column == zoneColumn ? IContainerColumn::horizontalSeparator
                                                : IContainerColumn::verticalSeparator |
                                                      IContainerColumn::horizontalSeparator);
  }
  for (const auto& [column, heading] : headings) {
    container->addColumn(column);
  }
  for (const auto& [column, heading] : headings) {
    column->justifyData(IContainerColumn::top, IContainerColumn::right);
  }
  readLog();
  container->showDetailsView();
}

// One row per line of the call log, in file order. Lines that are not call-log lines (blank,
// damaged, or the pieces of an overlong line) show no row; a row that cannot be had is left out.
void logwindow::readLog() {
  calllog::readLines([this](const IString& line) {
    std::optional<logfields> fields = parseLogLine(line);
    if (!fields) {
      return;
    }
    const logfields& f = *fields;
    auto* entry = new logentry(f[0], f[1], f[2], f[3], f[4], f[6]);
    if (entry != nullptr) {
      container->addObject(entry);
    }
  });
}
