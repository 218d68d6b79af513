#include "view/accessible_views.h"

#include "view/card.h"
#include "view/label.h"

#include <QAccessibleWidget>

namespace tesmo {

namespace {

// The role is read from the label each time: the interface may be made before the window
// tells the status line its role.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(Label* label) : QAccessibleWidget(label) {}
    QAccessible::Role role() const override {
        return static_cast<const Label*>(widget())->accessibleRole();
    }
    // A tooltip that repeats the text, there so that a cut line can be read whole, is not
    // said twice: the name is already the whole text.
    QString text(QAccessible::Text which) const override {
        const QString said = QAccessibleWidget::text(which);
        if (which == QAccessible::Description &&
            said == QAccessibleWidget::text(QAccessible::Name)) {
            return {};
        }
        return said;
    }
};

// Qt asks with each class name of the object's hierarchy, the most derived first; an answer
// of none lets it go on to the base classes and its own widgets.
QAccessibleInterface* accessibleView(const QString& className, QObject* object) {
    if (className == QLatin1String(Label::staticMetaObject.className())) {
        return new AccessibleLabel(static_cast<Label*>(object));
    }
    if (className == QLatin1String(Card::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<Card*>(object), QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void installAccessibleViews() {
    QAccessible::installFactory(accessibleView);
}

} // namespace tesmo
