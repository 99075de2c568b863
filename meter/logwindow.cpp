#include "meter/logwindow.h"

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "files/calllog.h"
#include "meter/logentry.h"
#include "resources/ResourceIds.h"

namespace {

// Memory held back while the rows are made and given back when they stop, so that the window, its
// table and the running meter still have some when the rows have taken all there was. It is only
// asked for, never touched: it costs no pages.
class memoryreserve {
 public:
  static constexpr std::size_t size = 16 * 1024 * 1024;

  memoryreserve() {
    try {
      block_ = std::make_unique_for_overwrite<char[]>(size);
    } catch (const std::bad_alloc&) {
      // Short already: the rows will stop at once.
    }
  }

 private:
  std::unique_ptr<char[]> block_;
};

}  // namespace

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
// damaged, or overlong) show no row. When memory runs short the rows end there: the window opens
// with the rows it could hold.
void logwindow::readLog() {
  const memoryreserve room;
  try {
    calllog::readLines([this](std::string_view line) {
      if (std::optional<logfields> fields = parseLogLine(line)) {
        addRow(*fields);
      }
    });
  } catch (const std::bad_alloc&) {
  }
}

void logwindow::addRow(const logfields& fields) {
  auto* entry = new logentry(fields[0], fields[1], fields[2], fields[3], fields[4], fields[6]);
  if (entry == nullptr) {
    throw std::bad_alloc();
  }
  try {
    container->addObject(entry);
  } catch (const std::bad_alloc&) {
    delete entry;
    throw;
  }
}
