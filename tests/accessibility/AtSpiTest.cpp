// What a screen reader finds of a comparison over AT-SPI: a real client
// (atspi_reader.py, on pyatspi) reads the program's tree from the
// accessibility bus and listens for its events while the test drives the
// window. run_atspi.py gives the program a private bus; without one, or
// off X, the test skips.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "platform/classlib/TControlBar.h"
#include "tests/compare/CompareFixture.h"

namespace {

// Lines "line 0" .. "line 29", and a copy in which lines 5, 15 and 25 read
// "other N": three differences of one line each.
std::pair<std::string, std::string> ThreeDifferences() {
  std::string a, b;
  for (int i = 0; i < 30; ++i) {
    a += "line " + std::to_string(i) + "\n";
    b += (i % 10 == 5 ? "other " : "line ") + std::to_string(i) + "\n";
  }
  return {a, b};
}

// The reader, run as a child of this process; its output lines as they come.
class Reader {
 public:
  Reader() {
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
      while (process_.canReadLine()) {
        const QByteArray line = process_.readLine().trimmed();
        lines_.push_back(QJsonDocument::fromJson("[" + line + "]").array().at(0));
      }
    });
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(qEnvironmentVariable("MIVRA_ATSPI_PYTHON", "python3"),
                   {qEnvironmentVariable("MIVRA_ATSPI_READER"), QString::number(::getpid())});
  }
  ~Reader() {
    process_.closeWriteChannel();
    if (!QTest::qWaitFor([this] { return process_.state() == QProcess::NotRunning; }, 10000)) process_.kill();
    process_.waitForFinished(1000);
  }

  // Runs the event loop, so that the program answers the reader, until
  // done() holds or the time is up; whether it holds.
  bool WaitFor(const std::function<bool()>& done, int ms = 30000) { return QTest::qWaitFor(done, ms); }

  const std::vector<QJsonValue>& Lines() const { return lines_; }
  // The tree has come, or the reader has given up or ended.
  bool Ready() const {
    if (process_.state() == QProcess::NotRunning) return true;
    for (const QJsonValue& v : lines_)
      if (v.toString() == "ready" || v.toObject().contains("error")) return true;
    return false;
  }
  QJsonObject Tree() const {
    for (const QJsonValue& v : lines_)
      if (v.toObject().contains("tree")) return v.toObject()["tree"].toObject();
    return {};
  }
  std::vector<QJsonObject> Events() const {
    std::vector<QJsonObject> events;
    for (const QJsonValue& v : lines_)
      if (v.toObject().contains("event")) events.push_back(v.toObject());
    return events;
  }

 private:
  QProcess process_;
  std::vector<QJsonValue> lines_;
};

// Every node of the tree under `node` (itself included) that `match` takes,
// in the tree's order.
bool Has(const QJsonObject& node, const char* state) { return node["states"].toArray().contains(state); }

std::vector<QJsonObject> FindAll(const QJsonObject& node, const std::function<bool(const QJsonObject&)>& match) {
  std::vector<QJsonObject> found;
  if (match(node)) found.push_back(node);
  for (const QJsonValue& child : node["children"].toArray()) {
    std::vector<QJsonObject> below = FindAll(child.toObject(), match);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

std::vector<QJsonObject> WithRole(const QJsonObject& tree, const char* role) {
  return FindAll(tree, [role](const QJsonObject& n) { return n["role"].toString() == role; });
}

// The tree as indented lines: role, "name", states, — description.
void Print(const QJsonObject& node, std::string& out, int depth = 0) {
  out += std::string(2 * depth, ' ') + node["role"].toString().toStdString() + " \"" +
         node["name"].toString().toStdString() + "\"";
  QStringList states;
  for (const QJsonValue& s : node["states"].toArray()) states << s.toString();
  out += " [" + states.join(' ').toStdString() + "]";
  if (!node["description"].toString().isEmpty()) out += " - " + node["description"].toString().toStdString();
  out += "\n";
  for (const QJsonValue& child : node["children"].toArray()) Print(child.toObject(), out, depth + 1);
}

using AtSpi = CompareFixture;

TEST_F(AtSpi, ScreenReaderReadsTheWindowAndHearsTheNextDifference) {
  if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("MIVRA_ATSPI_BUS") ||
      qEnvironmentVariableIsEmpty("MIVRA_ATSPI_READER"))
    GTEST_SKIP() << "reads the windows of an X server over an accessibility bus of its own: "
                    "run it through tests/accessibility/run_atspi.py on X";

  auto [a, b] = ThreeDifferences();
  Open(Write("left.txt", a), Write("right.txt", b));
  ASSERT_NE(Child(), nullptr);
  Command(CM_HINTMODE);  // flyover hints: the hint button latched down
  Left()->setFocus();
  // The Next button held down with the mouse while the tree is read.
  auto* toolbar = static_cast<QToolBar*>(app_->ControlBar->GetWidget());
  QToolButton* next = nullptr;
  for (QToolButton* button : toolbar->findChildren<QToolButton*>())
    if (button->property("commandId").toInt() == CM_NEXTDIFF) next = button;
  ASSERT_NE(next, nullptr);
  QTest::mousePress(next, Qt::LeftButton);
  Pump();

  Reader reader;
  ASSERT_TRUE(reader.WaitFor([&] { return reader.Ready(); })) << "the reader gave no tree";
  // Released off the button: no click, the window stays at the first difference.
  QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(-20, -20));
  Pump();
  const QJsonObject tree = reader.Tree();
  ASSERT_FALSE(tree.isEmpty()) << "the reader did not find the program on the bus";
  std::string printed;
  Print(tree, printed);
  if (!qEnvironmentVariableIsEmpty("MIVRA_PRINT_ATSPI_TREE")) std::cout << printed;
  SCOPED_TRACE("the tree as the reader saw it:\n" + printed);

  // The toolbar's buttons, in order, with their names, hints and states.
  const std::vector<QJsonObject> toolbars = WithRole(tree, "tool bar");
  ASSERT_EQ(toolbars.size(), 1u);
  // (Qt's own extension button of the bar is never shown: the gadgets
  // clip instead.)
  const std::vector<QJsonObject> buttons = FindAll(toolbars[0], [](const QJsonObject& n) {
    return (n["role"].toString() == "push button" || n["role"].toString() == "check box") && Has(n, "showing");
  });
  const struct {
    const char* name;
    const char* description;
    bool enabled;
    bool pressed;
    bool checked;
  } expected[] = {
      {"Open Files", "Opens a set of files to compare", true, false, false},
      {"First", "Goto First Difference", false, false, false},
      {"Previous", "Goto Previous Difference", false, false, false},
      {"Next", "Goto Next Difference", true, true, false},
      {"Last", "Goto Last Difference", true, false, false},
      {"Flyover Hints", "Toggles tool bar hint mode", true, false, true},
      {"Toggles tool bar position", "", true, false, false},
  };
  ASSERT_EQ(buttons.size(), std::size(expected));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const QJsonObject& button = buttons[i];
    const auto& want = expected[i];
    EXPECT_EQ(button["name"].toString().toStdString(), want.name);
    EXPECT_EQ(button["description"].toString().toStdString(), want.description) << want.name;
    EXPECT_EQ(Has(button, "enabled"), want.enabled) << want.name;
    EXPECT_EQ(Has(button, "sensitive"), want.enabled) << want.name;
    EXPECT_EQ(Has(button, "pressed"), want.pressed) << want.name;
    EXPECT_EQ(Has(button, "checked"), want.checked) << want.name;
  }
  EXPECT_EQ(buttons[5]["role"].toString(), "check box") << "the hint button latches";

  // The panes and the strip, named and describing the first difference.
  const std::string first = "Difference 1 of 3: line 6 of file 1, line 6 of file 2.";
  const std::vector<QJsonObject> panes = WithRole(tree, "text");
  const auto pane = [&](const char* name) {
    for (const QJsonObject& p : panes)
      if (p["name"].toString() == name) return p;
    return QJsonObject();
  };
  for (const char* name : {"File 1: left.txt", "File 2: right.txt"}) {
    ASSERT_FALSE(pane(name).isEmpty()) << name;
    EXPECT_EQ(pane(name)["description"].toString().toStdString(), first) << name;
  }
  EXPECT_TRUE(Has(pane("File 1: left.txt"), "focused"));
  const std::vector<QJsonObject> strips = WithRole(tree, "image");
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0]["name"].toString(), "Connector strip");
  EXPECT_EQ(strips[0]["description"].toString().toStdString(), first);

  // The notice of the difference, in view, of no size.
  const std::vector<QJsonObject> notices = WithRole(tree, "notification");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]["name"].toString().toStdString(), first);

  // Ctrl+N in the focused pane: the notice comes into view again with the
  // second difference, which a screen reader reads out wherever the focus
  // is; the focused pane and the strip change their descriptions.
  const std::string second = "Difference 2 of 3: line 16 of file 1, line 16 of file 2.";
  QTest::keyClick(Left(), Qt::Key_N, Qt::ControlModifier);
  const auto heard = [&](const char* name) {
    for (const QJsonObject& e : reader.Events())
      if (e["event"].toString() == "object:property-change:accessible-description" &&
          e["name"].toString() == name && e["description"].toString().toStdString() == second)
        return true;
    return false;
  };
  const auto announced = [&] {
    for (const QJsonObject& e : reader.Events())
      if (e["event"].toString().startsWith("object:state-changed:showing") &&
          e["role"].toString() == "notification" && e["name"].toString().toStdString() == second)
        return true;
    return false;
  };
  const bool both =
      reader.WaitFor([&] { return announced() && heard("File 1: left.txt") && heard("Connector strip"); }, 15000);
  if (!qEnvironmentVariableIsEmpty("MIVRA_PRINT_ATSPI_TREE"))
    for (const QJsonObject& e : reader.Events())
      std::cout << e["event"].toString().toStdString() << " from " << e["role"].toString().toStdString() << " \""
                << e["name"].toString().toStdString() << "\": " << e["description"].toString().toStdString() << " (event data " << e["data"].toString().toStdString() << ")\n";
  EXPECT_TRUE(both)
      << "events heard: " << QJsonDocument(QJsonArray::fromVariantList([&] {
           QVariantList l;
           for (const QJsonObject& e : reader.Events()) l << e.toVariantMap();
           return l;
         }())).toJson().toStdString();
}

}  // namespace
