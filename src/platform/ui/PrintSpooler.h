#pragma once

// What the system's print spooler (CUPS) answered about a job.
namespace PrintSpooler {

// Whether the spooler accepted the last job that this thread handed to it,
// as QPrinter does when its document ends. False when the queue refused the
// job (a queue that rejects jobs, a printer that is gone) or could not be
// reached; the spooler's reason then goes to the program's warnings.
bool lastJobAccepted();

} // namespace PrintSpooler
