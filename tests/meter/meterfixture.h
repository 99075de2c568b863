/*
 * Runs the whole meter program on a headless session inside a scratch directory, with the local
 * time held by an optional FixedLocalTime. SetUp resets the resources, the settings, each
 * call-record field, the time and the exit code before every test. TearDown destroys the window
 * first. Tests usually write a profile, then open the window, then drive it with clicks, pumps and
 * simulated seconds.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "files/callrecord.h"
#include "files/settings.h"
#include "meter/meterwindow.h"
#include "platform/base/LocalClock.h"
#include "platform/headless/HeadlessSession.h"
#include "platform/window/IApplication.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "tests/files/scratchdirectory.h"

// The whole program on the headless window system, in an empty folder, on Friday 14 March 1997 at
// 10:15:30 (zone 0 has units of 90 seconds then), with the program-wide settings and call record
// as at start.
class MeterTest : public scratchdirectory {
 protected:
  void SetUp() override {
    scratchdirectory::SetUp();
    IResourceLibrary::use(programResources());
    settings = settingsrecord{};
    for (IString& field : callrecord) {
      field = IString();
    }
    pinTime(10, 15, 30);
    IApplication::current().setExitCode(0);
  }

  void TearDown() override {
    // Destroying the window writes the settings file, so this must come before the scratch
    // directory is torn down.
    window.reset();
    localTime.reset();
    scratchdirectory::TearDown();
  }

  void pinTime(int hours, int minutes, int seconds, int day = 14, int month = 3, int year = 1997) {
    localTime.reset();
    localTime.emplace(day, month, year, hours, minutes, seconds);
  }

  // The profile the next window loads.
  static void writeProfile(const settingsrecord& values) {
    // Packs the five fields in this order as 32-bit little-endian values, 20 bytes in all:
    // alarmMinutes = 1 gives bytes 1,0,0,0 first, and -5 gives FB FF FF FF.
    std::string data;
    for (std::int32_t value : {values.alarmMinutes, values.acousticAlarm, values.alarmMessage,
                               values.tonePerUnit, values.logEnabled}) {
      for (int shift = 0; shift < 32; shift += 8) {
        data.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
      }
    }
    writeFile("TARVOKE.INI", data);
  }

  meterwindow& open() {
    window = std::make_unique<meterwindow>(ID_METERWINDOW);
    window->show();
    return *window;
  }

  HWND frame() const { return window->handle(); }
  std::string field(ULONG id) const { return session.text(frame(), id); }
  std::string title() const { return session.title(frame()); }
  void clickMain(ULONG id) { session.system().inputClick(session.control(frame(), id)); }
  // Start, then `seconds` timer messages, all dispatched.
  void startAndRun(int seconds) {
    clickMain(ID_START);
    // Dispatches the Start click before any seconds pass, so every simulated second reaches a
    // started meter.
    session.pump();
    tick(seconds);
  }
  void tick(int seconds) {
    session.advanceSeconds(seconds);
    session.pump();
  }
  void stop() {
    clickMain(ID_STOP);
    session.pump();
  }

  HeadlessSession session;
  std::optional<FixedLocalTime> localTime;
  std::unique_ptr<meterwindow> window;
};
