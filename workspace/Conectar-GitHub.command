#!/bin/sh
# Signs GitHub CLI in, in the terminal Pebblo opened for it.
if command -v gh >/dev/null 2>&1; then
    gh auth login --hostname github.com --web
else
    echo "GitHub CLI (gh) no está instalado."
    echo "Instálalo con: sudo apt install gh"
    echo "y vuelve a pulsar «Conectar» en GitHub."
fi
printf '\nPulsa Intro para cerrar esta ventana. '
read -r _ || true
