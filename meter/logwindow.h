#pragma once

#include "files/calllog.h"
#include "platform/ICnrCtl.h"
#include "platform/ICnrHandler.h"
#include "platform/ICommandHandler.h"
#include "platform/IContainerColumn.h"
#include "platform/IFrameWindow.h"
#include "platform/ITitle.h"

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
