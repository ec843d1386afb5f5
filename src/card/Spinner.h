#pragma once

#include <QWidget>

class QVariantAnimation;

namespace parlivo {

// A small spinning progress indicator, turning from the moment it is made.
class Spinner final : public QWidget {
public:
    explicit Spinner(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* turn_;
};

} // namespace parlivo
