// The unit finder's answers against the windows themselves: a number typed into
// every unit field of every converter window the finder answers for, and the
// finder's answer for the same keys, field by field.
#include "app/finder_answers.h"
#include "app/finder_catalogue.h"
#include "app/register_all.h"
#include "core/converter_core.h"
#include "core/tool_registry.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <memory>
#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class FinderAnswersTest : public GuiTest, public ::testing::WithParamInterface<char> {
protected:
    static void SetUpTestSuite() { RegisterAllTools(); }
    void SetUp() override
    {
        GuiTest::SetUp();
        SetDecimalSeparator(GetParam());
    }
};

// Shows the tab pages that hold a field, as a person clicks them before typing.
void ShowPagesOf(QWidget* field)
{
    for (QWidget* w = field; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
}

// Ordinary, negative, tiny, huge and beyond the windows' guards, written with "."
// for the separator in force.
const char* const kValues[] = {"12.5", "100", "-40", "0.001", "7", "1.5E3", "3.25E-2", "1E-300", "-2.5E-7",
                               "123456789012345", "1E250", "-1E250", "2E300", "5E307", "0"};
// The values every field must answer (the angle fields take digits and a
// separator only).
bool Ordinary(const QString& value) { return value == "12.5" || value == "100" || value == "7"; }

TEST_P(FinderAnswersTest, EveryFieldOfEveryAnsweredWindowShowsTheFindersDigits)
{
    int compared = 0, messages = 0;
    std::set<QString> answered;
    for (const QString& command : ToolCommandNames()) {
        const TableWindow* table = TableWindowOf(command.toStdString());
        if (!table) continue;
        const ToolFactory factory = FindTool(command);
        ASSERT_TRUE(factory) << command.toStdString();
        for (int n = 1; n < 100; ++n) {
            if (!table->hasField(n)) continue;
            for (const char* v : kValues) {
                const QString keys = localised(QString::fromLatin1(v));
                SCOPED_TRACE(command.toStdString() + " Edit" + std::to_string(n) + " " + keys.toStdString());
                const TypedOutcome answer = table->type(n, keys.toStdString());

                std::unique_ptr<QDialog> window(factory(nullptr));
                auto* converter = dynamic_cast<ConverterWindow*>(window.get());
                ASSERT_NE(converter, nullptr);
                ASSERT_NE(converter->field(n), nullptr);
                showActive(window.get());
                ShowPagesOf(converter->field(n));
                // A value beyond the double range stops the window's handler with a
                // failure (the program's general error report shows it).
                bool failed = false;
                try {
                    retype(converter->field(n), keys);
                } catch (const std::exception&) {
                    failed = true;
                }
                const std::vector<MessageRequest> shown = takeMessages();
                if (failed) {
                    EXPECT_EQ(answer.kind, TypedOutcome::Kind::NoAnswer) << "the window failed";
                    continue;
                }

                switch (answer.kind) {
                case TypedOutcome::Kind::Shown:
                    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
                    for (int i = 1; i < 100; ++i) {
                        if (!converter->field(i)) continue;
                        const auto text = answer.texts.find(i);
                        ASSERT_NE(text, answer.texts.end()) << "Edit" << i << " not answered";
                        EXPECT_EQ(converter->field(i)->text(), text->second) << "Edit" << i;
                    }
                    ++compared;
                    answered.insert(command);
                    break;
                case TypedOutcome::Kind::Message: {
                    bool found = false;
                    for (const MessageRequest& m : shown) found = found || m.text == answer.message;
                    EXPECT_TRUE(found) << "the window did not say " << answer.message.toStdString();
                    ++messages;
                    break;
                }
                case TypedOutcome::Kind::NoAnswer:
                    EXPECT_FALSE(Ordinary(QString::fromLatin1(v)) && (n <= 2 || command != "ngulosplanos1"))
                        << "no answer for an ordinary value";
                    break;
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(messages, 0);
    // The windows answered by rules of their own take part too.
    for (const char* own : {"ngulosplanos1", "MedidasantiguasdeValencia1", "Grficas1"})
        EXPECT_TRUE(answered.count(QString::fromLatin1(own))) << own << " never compared";
}

TOLVEX_WITH_BOTH_SEPARATORS(FinderAnswersTest);

}  // namespace
