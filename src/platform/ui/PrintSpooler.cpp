#include "platform/ui/PrintSpooler.h"

#include <QDebug>
#include <cups/cups.h>

namespace PrintSpooler {

bool lastJobAccepted()
{
    // QPrinter sends a finished document with cupsPrintFile() and drops its
    // answer; the status of that request stays as this thread's last CUPS
    // status. Every status below the redirections is a success.
    const ipp_status_t status = cupsLastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return true;
    qWarning().noquote() << "The print spooler refused the job:"
                         << QString::fromLocal8Bit(cupsLastErrorString());
    return false;
}

} // namespace PrintSpooler
