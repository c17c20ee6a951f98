// The yardstick of the start-up benchmark: a bare Qt Widgets window of the game's first size
// and place, painted in one colour, with nothing else.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Bare : public QWidget {
 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 255, 255));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Bare window;
  window.setGeometry(60, 60, 980, 820);
  window.show();
  return QApplication::exec();
}
