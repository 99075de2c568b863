#pragma once

#include "files/calllog.h"
#include "platform/controls/ICnrCtl.h"
#include "platform/controls/IContainerColumn.h"
#include "platform/window/ICnrHandler.h"
#include "platform/window/ICommandHandler.h"
#include "platform/window/IFrameWindow.h"
#include "platform/window/ITitle.h"

// The call-log window: every logged call as one row of a read-only details view. It reads the
// call log afresh each time it is built and runs modally inside its constructor.
class logwindow : public IFrameWindow, public ICommandHandler, public ICnrHandler {
 public:
  explicit logwindow(IWindow* owner);
  ~logwindow() override;

  ICnrCtl* container = nullptr;  // owns the columns and the rows

 private:
  void setupTitle();
  void setupColumns();
  void readLog();
  void addRow(const logfields& fields);

  ITitle title;
  IContainerColumn* dateColumn = nullptr;
  IContainerColumn* beginColumn = nullptr;
  IContainerColumn* endColumn = nullptr;
  IContainerColumn* durationColumn = nullptr;
  IContainerColumn* unitsColumn = nullptr;
  IContainerColumn* zoneColumn = nullptr;
};
