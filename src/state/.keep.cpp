// Library state: sources are added beside this file.
