// A container's rows as the screen sees them: read from the objects themselves, in the order they
// were added, and selectable by the user with the mouse and the keys.

#include "platform/controls/ICnrCtl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/IContainerColumn.h"
#include "platform/headless/HeadlessSession.h"
#include "platform/window/IFrameWindow.h"

namespace {

class SampleRow : public ICnrObj {
 public:
  SampleRow(const char* name, const char* value) : ICnrObj(name), name(name), value(value) {}
  IString name;
  IString value;
};

class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() {
    frame.show();
    container = new ICnrCtl(1, &frame, &frame);
    container->addColumn(new IContainerColumn(&SampleRow::name));
    container->addColumn(new IContainerColumn(&SampleRow::value));
  }
  ~ContainerTest() override { delete container; }

  const ContainerView& view() const { return session.record(container->handle()).container; }

  HeadlessSession session;
  IFrameWindow frame{1, IWindow::desktopWindow(), nullptr, IFrameWindow::noDialogResource};
  ICnrCtl* container = nullptr;
};

TEST_F(ContainerTest, TheViewReadsEachCellFromItsObject) {
  auto* first = new SampleRow("first", "1");
  auto* second = new SampleRow("second", "22");
  container->addObject(first).addObject(second);
  container->showDetailsView();

  ASSERT_EQ(view().rowCount(), 2u);
  EXPECT_EQ(view().cell(0, 0), "first");
  EXPECT_EQ(view().cell(1, 1), "22");
  // The very characters of the objects' strings, not copies.
  EXPECT_EQ(view().cell(0, 0).data(), first->name.c_str());
  EXPECT_EQ(view().cell(1, 1).data(), second->value.c_str());
  EXPECT_EQ(view().cell(1, 2), "");  // no third column
  EXPECT_EQ(view().cell(2, 0), "");  // no third row

  std::string_view texts[2];
  view().rows->rowTexts(1, texts);
  EXPECT_EQ(texts[0], "second");
  EXPECT_EQ(texts[1], "22");
}

TEST_F(ContainerTest, RowsAddedLaterShowAndCanBeSelected) {
  container->addObject(new SampleRow("first", "1"));
  session.system().inputSelect(container->handle(), 1);
  EXPECT_EQ(view().selectedRow, -1);  // no such row yet
  container->addObject(new SampleRow("second", "2"));
  session.system().inputSelect(container->handle(), 1);
  EXPECT_EQ(view().selectedRow, 1);
  EXPECT_EQ(view().cell(1, 0), "second");
}

TEST_F(ContainerTest, TheKeysOfAListMoveItsSelection) {
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    container->addObject(new SampleRow(name, ""));
  }
  const struct {
    ListKey key;
    long selected;
  } steps[] = {{ListKey::down, 0}, {ListKey::end, 4},      {ListKey::pageUp, 2},
               {ListKey::up, 1},   {ListKey::pageDown, 3}, {ListKey::home, 0}};
  for (const auto& step : steps) {
    session.system().inputListKey(container->handle(), step.key, 3);
    EXPECT_EQ(view().selectedRow, step.selected);
  }
  session.system().inputListCharacter(container->handle(), 'c');  // a list box's alone
  EXPECT_EQ(view().selectedRow, 0);
}

}  // namespace
