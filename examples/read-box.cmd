% A small line-mode session: read the results of two floating boxes
% (examples/box.OIF, written by tools/box/box_fixture) into the database.
FILE READ OIF-FORMATTED 'examples/' 'box'
% The heave of the barge in a Pierson-Moskowitz sea of Hs 2 m and Tz 8 s,
% head seas: its response spectrum and short-term response.
CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;
CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 ) ( WS1 ) NONE
CREATE SHORT-TERM-RESPONSE ( HEAVE ) ( 0 ) WS 1 1 NONE
% The short-term response printed to the print file (prefix + name +
% ".LIS") and to the semicolon-separated file (".csv").
SET PRINT DESTINATION FILE ;
PRINT SHORT-TERM-RESPONSE ( 1 )
SET PRINT DESTINATION CSV-FILE ;
PRINT SHORT-TERM-RESPONSE ( 1 )
% The heave of the barge in head seas against the wave period, drawn into
% the PostScript plot file (prefix + name + ".PS").
SET PLOT FORMAT POSTSCRIPT ;
SET DISPLAY DESTINATION FILE ;
DEFINE PRESENTATION-OPTION ABSCISSA-AXIS PERIOD
DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )
