// Keeps the windows library non-empty while the windows are being written.
