// Library mascot: sources are added beside this file.
