#include "forms/widgets/MainWindow.h"

#include <QCloseEvent>
#include <utility>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void MainWindow::unload(LeaveReason reason)
{
    m_reason = reason;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    const LeaveReason reason = std::exchange(m_reason, LeaveReason::CloseBox);
    emit unloading(reason); // the window closes all the same
    event->accept();
}
