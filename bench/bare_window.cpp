// The yardstick of the start-up benchmark: a bare Qt Widgets window of the game's first size
// and place, painted in one colour, with nothing else; with --text, also one line of text,
// which costs the font machinery every program that writes anything pays.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Bare : public QWidget {
 public:
  explicit Bare(bool text) : text_(text) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 255, 255));
    if (text_) painter.drawText(20, 20, QStringLiteral("Q-I-RO 119"));
  }

 private:
  bool text_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool text = argc > 1 && QByteArray(argv[1]) == "--text";
  QApplication application(argc, argv);
  Bare window(text);
  window.setGeometry(60, 60, 980, 820);
  window.show();
  return QApplication::exec();
}
